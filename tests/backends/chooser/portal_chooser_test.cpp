#include "backends/chooser/portal_chooser.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "support/environment_guard.hpp"
#include "support/temp_folder.hpp"
#include "support/wait_for.hpp"

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

// A session bus that takes every connection and never says a word.
class SilentBus {
 public:
  explicit SilentBus(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool listening =
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(fd_, 16) == 0;
    EXPECT_TRUE(listening) << std::strerror(errno);
  }
  ~SilentBus() { ::close(fd_); }
  SilentBus(const SilentBus&) = delete;
  SilentBus& operator=(const SilentBus&) = delete;

 private:
  int fd_;
};

ChooserOutcome answer(FileChooser& chooser) {
  ChooserOutcome outcome;
  testing::waitFor([&] { return (outcome = chooser.poll()).state != State::pending; },
                   std::chrono::seconds(30));
  return outcome;
}

// Gives up on a session bus that never answers, and says so at once from then on, so that the
// next chooser is tried; the state it notes tells zenity to keep off that bus.
TEST(PortalChooser, GivesUpOnASessionBusThatNeverAnswers) {
  testing::TempFolder folder;
  const SilentBus bus(folder.file("bus"));
  testing::EnvironmentGuard environment;
  environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.file("bus"));
  const auto state = std::make_shared<SessionBusState>();
  {
    PortalChooser chooser(state, std::chrono::milliseconds(100));
    ASSERT_TRUE(chooser.start({ChooserPurpose::open, folder.path().string(), ""}));
    const ChooserOutcome outcome = answer(chooser);
    EXPECT_EQ(outcome.state, State::unavailable);
    EXPECT_EQ(outcome.text, "the D-Bus session does not answer");
    EXPECT_TRUE(state->silent);
    ASSERT_TRUE(chooser.start({ChooserPurpose::open, folder.path().string(), ""}));
    EXPECT_EQ(chooser.poll().text, "the D-Bus session did not answer");
  }  // the destructor waits for the connection it gave up on, which answers once it is cancelled
}

}  // namespace
}  // namespace fraktalas
