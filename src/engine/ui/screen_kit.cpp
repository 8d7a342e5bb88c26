/*
 * Builds themed widgets as trees of objects, without computing any positions: the layout pass
 * reads the components set here. A current parent decides where a new object goes; Inside swaps it
 * while a body runs, so nested bodies give nested objects. Bodies run at once, which lets them
 * capture locals by reference and fill in handles that the enclosing method then hands to a
 * component. Composite widgets are made from the simpler ones, then adjusted through the Widget
 * they return. Settings that touch a component must come after the call that adds it.
 */
#include "engine/ui/screen_kit.h"

namespace palun {

using namespace theme;

ScreenKit::ScreenKit(Scene& scene, std::string canvasName, int sortOrder)
    : ScreenKit(scene.AddObject(std::move(canvasName))) {
  root_.Add<Canvas>().sortOrder = sortOrder;
}

// The previous parent is put back afterwards, so calls can nest to any depth. An empty body is
// skipped, since calling an empty std::function throws.
void ScreenKit::Inside(Object& container, const Body& body) {
  Object* outer = std::exchange(parent_, &container);
  if (body) body();
  parent_ = outer;
}

Widget ScreenKit::Add(std::string name) {
  return Widget(parent_->AddChild(std::move(name)).Add<RectTransform>().Self());
}

Widget ScreenKit::RootAs(Layout::Flow flow) {
  // A group already has a rectangle from Add, but a canvas or a list entry's template may not.
  root_.GetOrAdd<RectTransform>();
  root_.Add<Layout>().flow = flow;
  // Rows centre their children across and leave them their own height, while columns stretch
  // theirs to the full width. A grid ignores both alignments.
  return Widget(root_).Spacing(kGap).Aligned(Align::Start,
                                             flow == Layout::Flow::Row ? Align::Centre : Align::Stretch);
}

Widget ScreenKit::Group(std::string name, const Body& body) {
  const Widget group = Add(std::move(name));
  Inside(group.Self(), body);
  return group;
}

Widget ScreenKit::Container(std::string name, Layout::Flow flow, const Body& body) {
  // The body runs first, under this kit's parent. A temporary kit then takes the finished group as
  // its root and adds the Layout, so a body cannot reach the Layout of its own container.
  return ScreenKit(Group(std::move(name), body).Self()).RootAs(flow);
}

Widget ScreenKit::Row(std::string name, const Body& body) {
  return Container(std::move(name), Layout::Flow::Row, body);
}

Widget ScreenKit::Column(std::string name, const Body& body) {
  return Container(std::move(name), Layout::Flow::Column, body);
}

Widget ScreenKit::Grid(std::string name, int columns, const Body& body) {
  const Widget grid = Container(std::move(name), Layout::Flow::Grid, body);
  // Late enough, as the column count is read when the layout pass runs. It must be at least 1.
  grid.As<Layout>().columns = columns;
  return grid;
}

Widget ScreenKit::Panel(std::string name, const Body& body) {
  return Column(std::move(name), body).Backed(kPanel, kRadius + 4).Padding(14, 14).Spacing(10);
}

Widget ScreenKit::List(std::string name, const Body& body, Layout::Flow flow) {
  const Widget list = Add(std::move(name));
  list.Self().Add<UiImage>().color = kClear;  // so that the gaps between entries can be dragged too
  auto& view = list.Self().Add<ScrollView>();
  view.horizontal = flow == Layout::Flow::Row;
  Inside(list.Self(), [&] {
    // Thickness 0 leaves the scrolling axis to the content, which thus grows with its entries,
    // while the other axis spans the view.
    view.content =
        Container("Content", flow, body).Along(view.horizontal ? Anchor::Left : Anchor::Top, 0, 0, 0);
    view.content->anchoredPosition = Vec2(0);
  });
  return list;
}

Widget ScreenKit::Dialog(std::string name, std::string_view title, float width, std::string closeName,
                         const Body& body) {
  // The veil is the dialog: showing or hiding it takes the card along, as hidden objects are not
  // descended into.
  const Widget dialog = Box(std::move(name), kVeil).Fill().Hidden();
  Inside(dialog.Self(), [&] {
    Column("Card",
           [&] {
             Row("Heading", [&] {
               // The flexible title takes the room left over, which pushes the close button to the
               // far end of the row.
               Title(title).Left().Flex();
               if (!closeName.empty()) Button(std::move(closeName), Icon::Close).Toggles(dialog.Self());
             });
             // Called without a check, unlike in Inside, so a dialog needs a body that is not
             // empty.
             body();
           })
        .Backed(kSolidPanel, 24)
        .Padding(24, 22)
        .Spacing(14)
        .Size(width, 0);
  });
  return dialog;
}

Widget ScreenKit::Toast(std::string name, Icon icon, std::string_view text, Color tint) {
  const Widget toast = Row(std::move(name), [&] {
    Symbol(icon, 30, tint);
    Label("Message", text).Style(Font::Bold, 22);
  });
  toast.Backed(kSolidPanel, UiImage::kRound).Padding(26, 14).Spacing(12).At(Anchor::Top, {0, 96}).Hidden();
  auto& image = toast.As<UiImage>();
  image.borderWidth = 2;
  image.borderColor = tint;
  // Has to follow Backed, which adds the image as one that stops touches.
  image.blocksTouches = false;
  return toast;
}

Widget ScreenKit::Label(std::string name, std::string_view text) {
  const Widget label = Add(std::move(name));
  label.Self().Add<Text>().SetText(text);
  return label.Style(Font::Regular, 20);
}

Widget ScreenKit::Title(std::string_view text) { return Label("Title", text).Style(Font::Display, 28); }

Widget ScreenKit::Note(std::string_view text) {
  return Label("Note", text).Style(Font::Regular, 16, kFaintText).Left().Wrapped();
}

Widget ScreenKit::Symbol(Icon icon, float size, Color color) {
  const auto code = static_cast<char32_t>(icon);
  // The icon's value is its code point in the icon font, encoded because Text takes UTF-8. The
  // fixed square keeps the layout independent of the glyph's own width.
  return Label("Icon", EncodeUtf8({&code, 1})).Style(Font::Icons, size, color).Size(size, size);
}

Widget ScreenKit::Box(std::string name, Color color, float radius) {
  const Widget box = Add(std::move(name));
  auto& image = box.Self().Add<UiImage>();
  image.color = color;
  image.cornerRadius = radius;
  return box;
}

Widget ScreenKit::Picture(std::string name, TexturePtr texture, Vec2 size) {
  const Widget picture = Box(std::move(name), kWhite).Size(size.x, size.y);
  picture.As<UiImage>().texture = std::move(texture);
  return picture;
}

Widget ScreenKit::Chip(std::string name, Icon icon, std::string_view text) {
  // The name is copied here, not moved, because the label inside needs it too.
  const Widget chip = Row(name + "Chip", [&] {
    Symbol(icon, 28, kAccent);
    Label(name, text).Style(Font::Bold, 22);
  });
  chip.Backed(kPanel, UiImage::kRound).Padding(16, 0).Size(0, kTouchSize);
  // The label is the last child made. Further calls chained on the result therefore adjust the
  // text and not the pill.
  return Widget(*chip.Self().Children().back());
}

// Takes up room only in a row or column whose length is known; otherwise it measures 0.
Widget ScreenKit::Spacer() { return Add("Spacer").Flex(); }

Widget ScreenKit::Button(std::string name, Icon icon, std::string_view text) {
  Handle<Text> label;
  const Widget button = Row(std::move(name), [&] {
    if (icon != Icon::None) Symbol(icon, text.empty() ? 30 : 24);
    if (!text.empty()) label = Label("Label", text).Style(Font::Bold, 18);
  });
  // Qualified because the method of the same name hides the component here. The label stays an
  // empty handle on a button with no text.
  button.Self().Add<palun::Button>().label = label;
  button.Backed(kControl).Aligned(Align::Centre, Align::Centre);
  // With an icon alone the button is a square; with text its width follows the content and just
  // the height is fixed.
  return text.empty() ? button.Size(kTouchSize, kTouchSize) : button.Padding(16, 0).Size(0, kTouchSize);
}

Widget ScreenKit::Tile(std::string name, Icon icon, std::string_view text) {
  Handle<Text> label;
  const Widget tile = Column(std::move(name), [&] {
    Symbol(icon, 26);
    label = Label("Label", text).Style(Font::Bold, 13);
  });
  tile.Self().Add<palun::Button>().label = label;
  // A fixed size, so a long text does not widen the tile: 76 less 4 of padding on both sides
  // leaves it 68.
  return tile.Backed(kControl).Aligned(Align::Centre, Align::Centre).Spacing(2).Padding(4, 0).Size(76, 64);
}

Widget ScreenKit::Pad(std::string name, Icon icon, std::string_view text, float diameter) {
  const Widget pad = Column(std::move(name), [&] {
    // At a diameter of 120 the icon is 50 beside a text of size 16, or 74 when it stands alone.
    Symbol(icon, std::round(diameter * (text.empty() ? 0.62f : 0.42f)));
    if (!text.empty()) Label("Label", text).Style(Font::Bold, std::round(9 + diameter * 0.055f));
  });
  pad.Backed(kPad, UiImage::kRound).Aligned(Align::Centre, Align::Centre).Spacing(0).Size(diameter, diameter);
  pad.As<UiImage>().borderWidth = 2.5f;
  pad.As<UiImage>().borderColor = kWhite.WithAlpha(0.55f);
  return pad;
}

Widget ScreenKit::Toggle(std::string name, std::string_view text) {
  Handle<Object> mark;
  const Widget toggle = Row(std::move(name), [&] {
    // The box has a fixed size, so the label beside it stays put whether or not the mark is shown.
    Group("Box", [&] { mark = Symbol(Icon::Check, 26, kAccent); }).Backed(kPanel, 8).Size(32, 32);
    Label("Label", text).Style(Font::Bold, 18);
  });
  toggle.Self().Add<palun::Toggle>().checkMark = mark;
  return toggle.Backed(kControl).Padding(14, 0).Spacing(12).Size(0, kTouchSize);
}

Widget ScreenKit::ProgressBar(std::string name) {
  const Widget bar = Add(std::move(name)).Size(0, 12);
  auto& slider = bar.Self().Add<palun::Slider>();
  Inside(bar.Self(), [&] {
    slider.track = Box("Track", kEdge, UiImage::kRound).Fill();
    Inside(slider.track->Self(), [&] { slider.fill = Box("Fill", kAccent, UiImage::kRound).Fill(); });
  });
  // Runs after the track and fill exist, to reach both. Images added later, such as those of
  // Slider, are not affected.
  for (UiImage* image : bar.Self().GetAllInChildren<UiImage>(Include::Hidden)) image->blocksTouches = false;
  return bar;
}

Widget ScreenKit::Slider(std::string name) {
  constexpr float kKnob = 30, kTrack = 10;
  const Widget bar = ProgressBar(std::move(name)).Size(0, kTouchSize);
  // An invisible image over the full height, so that a finger need not hit the thin track itself.
  bar.Self().Add<UiImage>().color = kClear;
  auto& slider = bar.As<palun::Slider>();
  const float above = (kTouchSize - kTrack) / 2;
  // Centres the track, with 25 above and below if the bar were 60 high. Half a knob is left free
  // at both ends, so a knob centred on the track's end stays within the bar.
  Widget(slider.track->Self()).Fill(kKnob / 2, above, kKnob / 2, above);
  Inside(slider.track->Self(), [&] { slider.knob = Box("Knob", kText, UiImage::kRound).Size(kKnob, kKnob); });
  return bar;
}

Widget ScreenKit::Field(std::string name, std::string_view placeholder) {
  const Widget box = Add(std::move(name)).Backed(kBlack.WithAlpha(0.45f)).Size(0, kTouchSize);
  auto& field = box.Self().Add<TextField>();
  Inside(box.Self(), [&] {
    // Placeholder and label get the same margins, so typed text appears just where the hint stood.
    field.placeholder =
        Label("Placeholder", placeholder).Style(Font::Regular, 20, kFaintText).Left().Fill(16, 0, 16, 0);
    field.label = Label("Label", "").Left().Fill(16, 0, 16, 0);
  });
  return box;
}

}  // namespace palun
