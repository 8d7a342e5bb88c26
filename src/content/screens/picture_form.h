#pragma once

#include "engine/ui/screen_kit.h"

namespace palun {

// What every picture pop-up has: a preview over the buttons "Pilih<word>" and "Simpan<word>".
struct PictureForm {
  Handle<UiImage> preview;
  Handle<Button> load, save;
};

PictureForm AddPictureForm(ScreenKit& ui, std::string_view word, float previewHeight);

}  // namespace palun
