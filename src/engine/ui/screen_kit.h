// Builds screens from themed widgets:
//
//   ScreenKit ui(scene, "CanvasMenu");
//   ui.Column("Modes", [&] {
//     ui.Button("Bebas", Icon::Road, "Jalan Bebas").OnClick(modes, &CloseCanvas::Bebas);
//   }).At(Anchor::BottomRight);
//
// Each widget is added to the container whose body is running. In a row or column it takes its natural
// size unless given one; anywhere else it is centred unless anchored.
#pragma once

#include <functional>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/theme.h"

namespace palun {

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// A widget just made, for adjusting in a chain. It converts to a link to its object or any component.
class Widget {
 public:
  explicit Widget(Object& object) : object_(&object) {}

  Object& Self() const { return *object_; }
  template <class T>
  T& As() const {
    return *object_->Get<T>();
  }
  template <class T>
  operator Handle<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return object_;
    } else {
      return object_->Get<T>();
    }
  }

  // `inset` is measured inwards from the anchor's edges; on a centred axis, right and up.
  Widget At(Anchor anchor, Vec2 inset) const;
  Widget At(Anchor anchor) const;
  // Covers its parent but for the margins.
  Widget Fill(float left = 0, float top = 0, float right = 0, float bottom = 0) const;
  // Runs along the parent's left or right edge, or its top or bottom one, with margins at both ends.
  Widget Along(Anchor edge, float thickness, float startMargin, float endMargin) const;
  // 0 leaves that side to its content or its container.
  Widget Size(float width, float height) const;
  Widget Flex(float share = 1) const;
  Widget Hidden() const;
  // Hidden or shown, it keeps its place among its container's children, so that none of them moves.
  Widget KeepsPlace() const;

  // Of a container.
  Widget Spacing(float spacing) const;
  Widget Padding(float x, float y) const;
  Widget Aligned(Align along, Align across) const;
  // Gives it a background that stops touches.
  Widget Backed(Color color = theme::kPanel, float radius = theme::kRadius) const;

  // Of a text.
  Widget Style(Font font, float size, Color color = theme::kText) const;
  Widget Left() const;
  Widget Wrapped() const;
  Widget Shadowed() const;

  // Of a button.
  Widget Accent(bool accented = true) const;
  template <class Owner, class Listener>
  Widget OnClick(Owner& owner, Listener listener) const {
    As<palun::Button>().onClick.Add(owner, std::move(listener));
    return *this;
  }
  // Shows and hides `target` by turns.
  Widget Toggles(Object& target) const;

 private:
  Object* object_;
};

class ScreenKit {
 public:
  using Body = std::function<void()>;

  // Starts a new canvas.
  ScreenKit(Scene& scene, std::string canvasName, int sortOrder = 0);
  // Builds inside an existing object.
  explicit ScreenKit(Object& parent) : root_(parent), parent_(&parent) {}

  Object& Root() const { return root_; }
  // Adds to a container made earlier.
  void Inside(Object& container, const Body& body);
  // Makes the root itself a row or a column, as a list entry's template does.
  Widget RootAs(Layout::Flow flow);

  // Containers
  Widget Group(std::string name, const Body& body = {});  // its children are anchored
  Widget Row(std::string name, const Body& body = {});
  Widget Column(std::string name, const Body& body = {});
  Widget Grid(std::string name, int columns, const Body& body = {});
  Widget Panel(std::string name, const Body& body = {});  // a column on a dark card
  // Its entries go into its ScrollView's `content`.
  Widget List(std::string name, const Body& body = {}, Layout::Flow flow = Layout::Flow::Column);
  // A hidden panel over a veil. With a `closeName`, its title row has a button of that name that hides it.
  Widget Dialog(std::string name, std::string_view title, float width, std::string closeName,
                const Body& body);
  // A hidden one-line message at the top of the screen, which lets touches through.
  Widget Toast(std::string name, Icon icon, std::string_view text, Color tint = theme::kAccent);

  // Things to look at
  Widget Label(std::string name, std::string_view text);
  Widget Title(std::string_view text);
  Widget Note(std::string_view text);  // small, faint and wrapped
  Widget Symbol(Icon icon, float size = 26, Color color = theme::kText);
  Widget Box(std::string name, Color color, float radius = 0);
  Widget Picture(std::string name, TexturePtr texture, Vec2 size);
  // An icon and a value on a pill. The widget returned is the value's text.
  Widget Chip(std::string name, Icon icon, std::string_view text);
  Widget Spacer();

  // Controls
  Widget Button(std::string name, Icon icon, std::string_view text = {});
  Widget Tile(std::string name, Icon icon, std::string_view text);  // the text under the icon
  // A large round control for a thumb. It has no behaviour: add a Control to it.
  Widget Pad(std::string name, Icon icon, std::string_view text, float diameter);
  Widget Toggle(std::string name, std::string_view text);
  Widget Slider(std::string name);
  Widget ProgressBar(std::string name);
  Widget Field(std::string name, std::string_view placeholder);

 private:
  Widget Add(std::string name);
  Widget Container(std::string name, Layout::Flow flow, const Body& body);

  Object& root_;
  Object* parent_;
};

}  // namespace palun
