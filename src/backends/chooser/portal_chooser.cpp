#include "backends/chooser/portal_chooser.hpp"

#include <gio/gio.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "backends/chooser/design_files.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* requestInterface = "org.freedesktop.portal.Request";
// The call only asks for the dialog, which answers later by a signal; this bounds the portal's
// start when D-Bus has to start it first.
constexpr int callTimeoutMs = 10000;
constexpr int turnsPerPoll = 16;

// Without an address GLib would start a session bus of its own (dbus-launch): a chooser must not.
bool sessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  // GIO also finds a session bus by its socket in the runtime folder, so that socket counts as
  // well as the address.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

std::string takeErrorText(GError* error) {
  if (g_dbus_error_is_remote_error(error)) g_dbus_error_strip_remote_error(error);
  std::string text = escapedText(error->message);
  g_error_free(error);
  return text;
}

// Frees the error only when it is a cancellation; otherwise the caller still owns it and passes it
// to takeErrorText.
bool takeCancelled(GError* error) {
  const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  if (cancelled) g_error_free(error);
  return cancelled;
}

// A filter as the portal takes it: (label, [(0, glob), ...]).
GVariant* filterVariant(const FileFilter& filter) {
  GVariantBuilder patterns;
  g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
  const std::string text(filter.patterns);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    g_variant_builder_add(&patterns, "(us)", 0u, text.substr(start, end - start).c_str());
    start = end + 1;
  }
  return g_variant_new("(s@a(us))", std::string(filter.label).c_str(),
                       g_variant_builder_end(&patterns));
}

GVariant* requestOptions(const ChooserRequest& request, const std::string& token) {
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
  GVariantBuilder filters;
  g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
  for (const FileFilter& filter : chooserFilters)
    g_variant_builder_add_value(&filters, filterVariant(filter));
  g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
  g_variant_builder_add(&options, "{sv}", "current_filter", filterVariant(chooserFilters[0]));
  const std::string folder = absoluteFolder(request.folder);
  g_variant_builder_add(&options, "{sv}", "current_folder",
                        g_variant_new_bytestring(folder.c_str()));
  if (request.purpose == ChooserPurpose::saveAs) {
    g_variant_builder_add(&options, "{sv}", "current_name",
                          g_variant_new_string(request.name.c_str()));
  }
  return g_variant_builder_end(&options);
}

// The Request object that the portal makes for a call with this token, by its documented scheme
// (the caller's unique name without ':' and with '_' for '.'): its Response is subscribed to
// before the call, so that no answer comes before the subscription.
std::string requestPath(GDBusConnection* bus, const std::string& token) {
  std::string sender = g_dbus_connection_get_unique_name(bus);
  if (sender.starts_with(':')) sender.erase(0, 1);
  for (char& c : sender)
    if (c == '.') c = '_';
  return "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
}

// Makes the chooser's context the thread's default, so that the calls made and the signals
// subscribed to in its scope answer on it.
class ContextScope {
 public:
  explicit ContextScope(GMainContext* context) : context_(context) {
    g_main_context_push_thread_default(context_);
  }
  ~ContextScope() { g_main_context_pop_thread_default(context_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  GMainContext* context_;
};

}  // namespace

struct PortalChooser::Calls {
  GMainContext* context = g_main_context_new();
  GCancellable* cancellable = g_cancellable_new();
  GDBusConnection* bus = nullptr;
  guint subscription = 0;
  std::string handle;  // the Request object of the open dialog
  ChooserRequest request;
  bool busy = false;     // a dialog asked for and not answered yet
  bool closing = false;  // the chooser is being destroyed
  std::shared_ptr<SessionBusState> busState;
  std::chrono::milliseconds busWait{0};
  std::chrono::steady_clock::time_point busAsked;
  int inFlight = 0;  // asynchronous calls whose answers are still to come
  unsigned tokens = 0;
  std::optional<ChooserOutcome> outcome;

  Calls() = default;
  Calls(const Calls&) = delete;
  Calls& operator=(const Calls&) = delete;
  ~Calls();

  void finish(ChooserOutcome answer) {
    unsubscribe();
    handle.clear();
    busy = false;
    outcome = std::move(answer);
  }
  void subscribe(const std::string& path);
  void unsubscribe();
  void sendRequest();
  void giveUpOnSilentBus();

  static void onBus(GObject* source, GAsyncResult* result, gpointer self);
  static void onCall(GObject* source, GAsyncResult* result, gpointer self);
  static void onResponse(GDBusConnection* bus, const gchar* sender, const gchar* path,
                         const gchar* interface, const gchar* signal, GVariant* parameters,
                         gpointer self);
};

PortalChooser::Calls::~Calls() {
  closing = true;
  if (busy && bus && !handle.empty()) {
    g_dbus_connection_call(bus, portalName, handle.c_str(), requestInterface, "Close", nullptr,
                           nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
  unsubscribe();
  g_cancellable_cancel(cancellable);
  while (inFlight > 0)
    g_main_context_iteration(context, TRUE);  // the cancelled calls answer at once
  if (bus) g_object_unref(bus);
  g_object_unref(cancellable);
  g_main_context_unref(context);
}

void PortalChooser::Calls::subscribe(const std::string& path) {
  subscription = g_dbus_connection_signal_subscribe(bus, portalName, requestInterface, "Response",
                                                    path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                    onResponse, this, nullptr);
}

void PortalChooser::Calls::unsubscribe() {
  if (subscription != 0) g_dbus_connection_signal_unsubscribe(bus, subscription);
  subscription = 0;
}

void PortalChooser::Calls::sendRequest() {
  const std::string token =
      "fraktalas_" + std::to_string(::getpid()) + "_" + std::to_string(++tokens);
  handle = requestPath(bus, token);
  subscribe(handle);
  const char* method = request.purpose == ChooserPurpose::saveAs ? "SaveFile" : "OpenFile";
  ++inFlight;
  g_dbus_connection_call(bus, portalName, portalPath, "org.freedesktop.portal.FileChooser", method,
                         g_variant_new("(ss@a{sv})", "", chooserTitle(request.purpose).c_str(),
                                       requestOptions(request, token)),
                         G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, cancellable,
                         onCall, this);
}

// A bus that accepts the connection and never answers would keep the dialog pending for ever; the
// connection is given up (its cancelled answer comes later) and the next chooser is tried.
void PortalChooser::Calls::giveUpOnSilentBus() {
  g_cancellable_cancel(cancellable);
  g_object_unref(cancellable);
  cancellable = g_cancellable_new();
  busState->silent = true;
  finish({State::unavailable, "the D-Bus session does not answer"});
}

void PortalChooser::Calls::onBus(GObject*, GAsyncResult* result, gpointer self) {
  auto& calls = *static_cast<Calls*>(self);
  --calls.inFlight;
  GError* error = nullptr;
  calls.bus = g_bus_get_finish(result, &error);
  if (!calls.bus) {
    if (!takeCancelled(error))
      calls.finish({State::unavailable, "no D-Bus session: " + takeErrorText(error)});
    return;
  }
  calls.busState->silent = false;
  if (calls.busy && !calls.closing) calls.sendRequest();  // not a bus given up on
}

void PortalChooser::Calls::onCall(GObject* source, GAsyncResult* result, gpointer self) {
  auto& calls = *static_cast<Calls*>(self);
  --calls.inFlight;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (!reply) {
    if (!takeCancelled(error))
      calls.finish({State::unavailable, "no desktop portal: " + takeErrorText(error)});
    return;
  }
  const char* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  if (calls.busy && calls.handle != path) {  // a portal older than the token's scheme
    calls.unsubscribe();
    calls.handle = path;
    calls.subscribe(calls.handle);
  }
  g_variant_unref(reply);
}

// The portal's answer: 0 with the chosen file's URI, 1 when the dialog was closed, 2 when it
// ended otherwise (it could not be shown).
void PortalChooser::Calls::onResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                      const gchar*, GVariant* parameters, gpointer self) {
  auto& calls = *static_cast<Calls*>(self);
  guint32 response = 2;
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &response, &results);
  const gchar** uris = nullptr;
  ChooserOutcome answer =
      response <= 1 ? ChooserOutcome{State::cancelled, {}}
                    : ChooserOutcome{State::unavailable, "the portal's file chooser was not shown"};
  if (response == 0 && g_variant_lookup(results, "uris", "^a&s", &uris) && uris[0]) {
    if (gchar* path = g_filename_from_uri(uris[0], nullptr, nullptr)) {
      answer = {State::chosen, path};
      g_free(path);
    }
  }
  g_free(uris);
  g_variant_unref(results);
  calls.finish(answer);
}

PortalChooser::PortalChooser(std::shared_ptr<SessionBusState> bus,
                             std::chrono::milliseconds busWait)
    : calls_(std::make_unique<Calls>()) {
  calls_->busState = std::move(bus);
  calls_->busWait = busWait;
}

PortalChooser::~PortalChooser() = default;

bool PortalChooser::start(const ChooserRequest& request) {
  Calls& calls = *calls_;
  if (calls.busy || calls.outcome) return false;
  calls.request = request;
  if (!sessionBusKnown()) {
    calls.outcome = {State::unavailable, "no D-Bus session for a desktop portal"};
    return true;
  }
  if (calls.busState->silent) {
    calls.outcome = {State::unavailable, "the D-Bus session did not answer"};
    return true;
  }
  calls.busy = true;
  const ContextScope scope(calls.context);
  if (calls.bus) {
    calls.sendRequest();
  } else {
    ++calls.inFlight;
    calls.busAsked = std::chrono::steady_clock::now();
    g_bus_get(G_BUS_TYPE_SESSION, calls.cancellable, Calls::onBus, &calls);
  }
  return true;
}

ChooserOutcome PortalChooser::poll() {
  Calls& calls = *calls_;
  if (calls.busy) {
    const ContextScope scope(calls.context);
    for (int turn = 0; turn < turnsPerPoll && g_main_context_iteration(calls.context, FALSE);
         ++turn) {
    }
    if (calls.busy && !calls.bus &&
        std::chrono::steady_clock::now() - calls.busAsked >= calls.busWait)
      calls.giveUpOnSilentBus();
  }
  if (calls.outcome) {
    const ChooserOutcome outcome = *calls.outcome;
    calls.outcome.reset();
    return outcome;
  }
  return calls.busy ? ChooserOutcome{State::pending, {}} : ChooserOutcome{};
}

}  // namespace fraktalas
