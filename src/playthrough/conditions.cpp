/*
 * Turns the words of a script line into a function that can be asked again and again whether
 * something holds in the running game. Parsing reads all the words at once and throws on a bad
 * one, so a mistake in the script shows before the game is looked at. The returned function keeps
 * copies of those words and looks up its objects anew on each call, so it holds no pointer into a
 * scene. Its answer also carries a text of what was found, and whether the question could be
 * answered at all.
 */
#include "playthrough/conditions.h"

#include <fmt/ranges.h>

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/world_text.h"
#include "playthrough/screen_probe.h"

namespace palun {
namespace {

// The choice is made while the line is parsed, so an unknown operator throws there. For strings
// the order is that of their characters: "10" is less than "9".
template <class T>
std::function<bool(const T&, const T&)> Comparison(const std::string& op) {
  if (op == "==") return std::equal_to<T>();
  if (op == "!=") return std::not_equal_to<T>();
  if (op == "<") return std::less<T>();
  if (op == "<=") return std::less_equal<T>();
  if (op == ">") return std::greater<T>();
  if (op == ">=") return std::greater_equal<T>();
  throw PlayError(fmt::format("'{}' is not a comparison", op));
}

// Takes "OP NUMBER", and compares what `measure` gives with it. What cannot be measured answers
// neither the condition nor its opposite, unless `unmeasuredIsAnswer`.
Condition Measured(ScriptLine& line, const std::function<Result<double>(App&)>& measure,
                   bool unmeasuredIsAnswer = false) {
  // The operator must be read before the number, which the capture below takes from the line.
  const auto compare = Comparison<double>(line.Word());
  return [=, expected = line.Number()](App& app) -> Finding {
    const Result<double> value = measure(app);
    return value ? Finding{compare(*value, expected), fmt::format("{:.6g}", *value)}
                 : Finding{false, value.Error(), unmeasuredIsAnswer};
  };
}

// When several objects match, the first one found stands for the query; null means that none did.
Object* First(App& app, const std::string& query) {
  const std::vector<Object*> found = FindObjects(app.GetScene(), query);
  return found.empty() ? nullptr : found.front();
}

Condition InScene(ScriptLine& line) {
  return [name = line.Word()](App& app) {
    return Finding{app.GetScene().Name() == name, app.GetScene().Name()};
  };
}

// One body serves both words. A missing object is neither shown nor hidden, so both conditions
// fail for it.
template <bool kShown>
Condition Visibility(ScriptLine& line) {
  return [query = line.Word()](App& app) {
    const Object* object = First(app, query);
    if (!object) return Finding{false, "no such object", false};
    return Finding{object->IsActive() == kShown, kShown ? "hidden" : "shown"};
  };
}

Condition OnScreen(ScriptLine& line) {
  return [wanted = line.Word()](App& app) {
    const std::vector<std::string> texts = VisibleTexts(app);
    // A part of a text is enough here, whereas Says wants the whole.
    return Finding{
        std::ranges::any_of(texts, [&](const auto& text) { return text.find(wanted) != std::string::npos; }),
        fmt::format("{}", fmt::join(texts, " | "))};
  };
}

Condition Logged(ScriptLine& line) {
  return [wanted = line.Word()](App& app) {
    const int count = app.GetLog().Count(wanted);
    return Finding{count > 0, fmt::format("{} such lines", count)};
  };
}

Condition Stored(ScriptLine& line) {
  const std::string key = line.Word(), op = line.Word();
  // Quotes choose the type: a quoted value is compared as text, a bare one as a number.
  if (line.NextIsQuoted()) {
    return [key, compare = Comparison<std::string>(op), expected = line.Word()](App& app) {
      return Finding{compare(app.Store().GetString(key), expected), '"' + app.Store().GetString(key) + '"'};
    };
  }
  return [key, compare = Comparison<double>(op), expected = line.Number()](App& app) {
    const double asFloat = app.Store().GetFloat(key);
    const double value = asFloat + app.Store().GetInt(key);  // one of the two is 0
    // A stored float has lost digits that the script's double still has: 0.1 comes back as
    // 0.100000001. Narrowing the expected number to float in the same way lets == match.
    return Finding{compare(value, asFloat != 0 ? static_cast<float>(expected) : expected),
                   fmt::format("{}", value)};
  };
}

Condition Speed(ScriptLine& line) {
  // The query is captured while the arguments are evaluated, before Measured takes the operator
  // and number that follow it on the line.
  return Measured(line, [query = line.Word()](App& app) -> Result<double> {
    const Object* object = First(app, query);
    // The body may sit on a parent, so the query can name a part of a vehicle. The speed is a
    // length and thus never negative, whichever way the body moves.
    const RigidBody* body = object ? object->GetInParents<RigidBody>() : nullptr;
    if (!body) return Failure{"no such body"};
    return Length(body->velocity);
  });
}

Condition Position(ScriptLine& line) {
  const std::string query = line.Word();
  const int axis = line.Accept("x") ? 0 : line.Either("y", "z") ? 1 : 2;
  return Measured(line, [=](App& app) -> Result<double> {
    const Object* object = First(app, query);
    if (!object) return Failure{"no such object"};
    return object->Position()[axis];
  });
}

Condition Apart(ScriptLine& line) {
  const std::string from = line.Word(), to = line.Word();
  return Measured(line, [=](App& app) -> Result<double> {
    const Object *a = First(app, from), *b = First(app, to);
    if (!a || !b) return Failure{"no such object"};
    return Distance(a->Position(), b->Position());
  });
}

Condition Count(ScriptLine& line) {
  return Measured(line, [query = line.Word()](App& app) -> Result<double> {
    // Inactive objects are left out. Finding none is a measured 0 and not a failure, so "count X
    // == 0" can hold.
    return static_cast<double>(std::ranges::count_if(FindObjects(app.GetScene(), query), &Object::IsActive));
  });
}

Condition Cameras(ScriptLine& line) {
  return Measured(line, [](App& app) -> Result<double> {
    double live = 0;
    app.GetScene().ForEachLive<Camera>([&](const Camera&) { ++live; });
    return live;
  });
}

// The pitch at which the clip of that name is playing. A clip that is not playing plays at no pitch.
Condition Pitch(ScriptLine& line) {
  const auto measure = [clip = line.Word()](App& app) -> Result<double> {
    for (const AudioSource* source : app.GetScene().FindAllOfType<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->name == clip) return source->pitch;
    }
    return Failure{"it is not playing"};
  };
  // Silence counts as an answer: while the clip is not playing, "pitch X > 1" fails and "not pitch
  // X > 1" holds.
  return Measured(line, measure, true);
}

// Whether some shown object wears the picture of that name.
Condition Wears(ScriptLine& line) {
  return [picture = line.Word()](App& app) {
    const bool worn = std::ranges::any_of(app.GetScene().FindAllOfType<MeshRenderer>(), [&](auto* renderer) {
      const MaterialPtr material = renderer->SharedMaterial();
      return material && material->texture && material->texture->name == picture;
    });
    return Finding{worn, worn ? "it on an object" : "it on no object"};
  };
}

// The colour of the first material of the object's renderer, each channel within 0.02 of the one given.
Condition Painted(ScriptLine& line) {
  const std::string query = line.Word();
  // Braces evaluate from left to right, which keeps the three numbers in the order red, green,
  // blue. The alpha is a filler that is not compared.
  const Color wanted{static_cast<float>(line.Number()), static_cast<float>(line.Number()),
                     static_cast<float>(line.Number()), 1};
  return [=](App& app) -> Finding {
    const Object* object = First(app, query);
    const auto* renderer = object ? object->Get<MeshRenderer>() : nullptr;
    const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return {false, object ? "no material" : "no such object", false};
    const Color& colour = material->color;
    const bool near = std::abs(colour.r - wanted.r) <= 0.02f && std::abs(colour.g - wanted.g) <= 0.02f &&
                      std::abs(colour.b - wanted.b) <= 0.02f;
    return {near, fmt::format("{:.3f} {:.3f} {:.3f}", colour.r, colour.g, colour.b)};
  };
}

// A text in the world, at or below the object, that is drawn and reads exactly that.
Condition Says(ScriptLine& line) {
  const std::string query = line.Word(), wanted = line.Word();
  return [=](App& app) -> Finding {
    Object* object = First(app, query);
    const WorldText* text = object ? object->GetInChildren<WorldText>() : nullptr;
    // A missing text leaves the question open, but a text that is there and not drawn answers it:
    // then "not says" holds.
    if (!text) return {false, object ? "no text" : "no such object", false};
    const auto* renderer = text->Self().Get<MeshRenderer>();
    const bool drawn = text->Self().IsActive() && renderer && renderer->IsEnabled();
    return {drawn && text->GetText() == wanted, drawn ? '"' + text->GetText() + '"' : "nothing drawn"};
  };
}

Condition Tidy(ScriptLine&) {
  return [](App& app) {
    const std::vector<std::string> faults = LayoutFaults(app);
    return Finding{faults.empty(), fmt::format("{}", fmt::join(faults, "; "))};
  };
}

// Takes the rest of the line as a condition of its own, so "not" can stand before any other, even
// another "not". What cannot be answered stays false: with no object X, "shown X" and "not shown
// X" both fail.
Condition Not(ScriptLine& line) {
  return [inner = ParseCondition(line)](App& app) {
    const Finding finding = inner(app);
    return Finding{finding.answerable && !finding.holds, finding.found, finding.answerable};
  };
}

}  // namespace

Condition ParseCondition(ScriptLine& line) {
  constexpr std::pair<std::string_view, Condition (*)(ScriptLine&)> kConditions[] = {
      {"scene", InScene},
      {"shown", Visibility<true>},
      {"hidden", Visibility<false>},
      {"text", OnScreen},
      {"log", Logged},
      {"store", Stored},
      {"speed", Speed},
      {"position", Position},
      {"distance", Apart},
      {"count", Count},
      {"cameras", Cameras},
      {"pitch", Pitch},
      {"picture", Wears},
      {"colour", Painted},
      {"says", Says},
      {"tidy", Tidy},
      {"not", Not},
  };
  for (const auto& [word, parse] : kConditions) {
    // Accept takes the word off the line only when it matches, so the chosen parser starts at its
    // own first argument and the error below can still name the unknown word.
    if (line.Accept(word)) return parse(line);
  }
  throw PlayError(fmt::format("'{}' is not a condition", line.Word()));
}

}  // namespace palun
