// Whether the view beside the picture was open when a run last opened or closed it, kept between
// runs as a small JSON document ({"format": "fraktalas-view", "open": true}); app/ keeps it in
// the settings folder as view.json.
#pragma once

#include <string>
#include <string_view>

namespace fraktalas {

std::string viewSettingJson(bool open);
// False for anything but such a document that says open.
bool viewOpenFrom(std::string_view text);

}  // namespace fraktalas
