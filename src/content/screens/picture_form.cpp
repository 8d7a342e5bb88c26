/*
 * Builds the shared block of a picture pop-up with the kit it is given and returns handles to the
 * preview and both buttons, so that the pop-up can fill the one and listen to the others.
 */
#include "content/screens/picture_form.h"

#include "appearance/pictures/picture_file.h"

namespace palun {

PictureForm AddPictureForm(ScreenKit& ui, std::string_view word, float previewHeight) {
  PictureForm form;
  ui.Group("Bingkai",
           [&] {
             ui.Symbol(Icon::Photo, 64, theme::kEdge);
             // The box's width follows from its height through kPictureShape, so a caller picks
             // one number and the preview keeps its proportions.
             ui.Group("Ruang", [&] {
                 form.preview = ui.Box("Pratinjau", kClear, 8);
               }).Size(previewHeight * kPictureShape, previewHeight);
           })
      .Backed(theme::kCard)
      .Size(0, previewHeight + 2 * theme::kGap);
  ui.Row("Tombol", [&] {
    form.load = ui.Button(fmt::format("Pilih{}", word), Icon::Folder, "Pilih Foto").Flex();
    form.save = ui.Button(fmt::format("Simpan{}", word), Icon::Save, "Simpan").Accent().Flex();
  });
  return form;
}

}  // namespace palun
