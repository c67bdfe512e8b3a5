// What a new window shows before the program's first picture: nothing rather than a blank screen.
// The program clears the screen and draws the editor a few milliseconds after the window opens;
// a frame of the blank screen before it would cost as much as the picture and show nothing new.
// Past firstPictureWait a blank screen is shown all the same.
#pragma once

#include "platform/screen.hpp"

namespace fraktalas {

class FirstPicture {
 public:
  static constexpr double firstPictureWait = 100;  // milliseconds

  explicit FirstPicture(double openedAt) : until_(openedAt + firstPictureWait) {}

  // Whether a frame of the screen, with the pointer shown or not, is to be shown at now
  // (milliseconds of the clock that openedAt was read on).
  bool shows(const Screen& screen, bool pointerShown, double now) {
    if (!waiting_) return true;
    waiting_ = screen.blank() && !pointerShown && now < until_;
    return !waiting_;
  }

 private:
  double until_;
  bool waiting_ = true;
};

}  // namespace fraktalas
