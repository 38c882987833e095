#pragma once

#include <string>

namespace Orvane {

// Sound names used by components; a sound is named after its enumerator.
struct AudioClipConstDefine {
  enum class ButtonClick { normalClick = 0 };

  static std::string Name(ButtonClick clip) {
    switch (clip) {
      case ButtonClick::normalClick:
        return "normalClick";
    }
    return "normalClick";
  }
};

}  // namespace Orvane
