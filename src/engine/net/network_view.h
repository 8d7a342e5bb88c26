// A networked object is a template with a NetworkView and some components that are also Networked:
//
//   class Lamp : public Component, public Networked {
//     void DeclareCalls(NetworkView& view) override { view.OnCall("Blink", *this, &Lamp::Blink); }
//     void WriteStream(NetStream& stream) override { stream.Write(lit, brightness); }
//     void ReadStream(const NetStream& stream) override { stream.Read(lit, brightness); }
//     void Blink(int times);
//   };
//   View()->Call("Blink", Receivers::AllBuffered, 3);
#pragma once

#include <functional>
#include <optional>

#include "engine/net/net_stream.h"
#include "engine/net/wire/messages.h"
#include "engine/scene/component.h"

namespace palun {

class NetworkView;

// The second base of a component that talks through the nearest view on or above its object. The view
// serves it even while it is disabled or hidden.
class Networked {
 public:
  virtual ~Networked() = default;

  // Null on an object that has none.
  NetworkView* View() const;
  // Whether the local player controls it; so it is without a view, too.
  bool IsMine() const;

  virtual void DeclareCalls(NetworkView&) {}
  // On the owner at the serialization rate, and on the copies whenever a state arrives.
  virtual void WriteStream(NetStream&) {}
  virtual void ReadStream(const NetStream&) {}

 private:
  mutable Handle<NetworkView> view_;
};

// Whose remote calls a method accepts.
enum class Callers { Owner, Anyone };

// Ties an object to its copies on the other clients. A view that was not made by NetObjects::Instantiate
// and has no sceneId is the local player's and sends nothing.
class NetworkView final : public Component {
 public:
  // Above 0, and unique in the scene, for a view that is part of the scene: the master client owns it.
  int sceneId = 0;

  bool IsMine() const;
  // The same on every client, and 0 for a view that sends nothing.
  int Id() const;
  // Null when the owner has left, and for a scene's view outside a room. Do not keep the pointer.
  const NetPlayer* Owner() const;
  // What the creator passed to Instantiate.
  const NetValues& CreationData() const { return creationData_; }

  // A call with other arguments than the method's is dropped. Parameters are NetValue types.
  template <class T, class Base, class... Params>
  void OnCall(std::string name, T& receiver, void (Base::*method)(Params...),
              Callers callers = Callers::Owner) {
    const auto invoke = [target = Handle<T>(receiver), method](const NetStream& arguments) {
      std::tuple<std::decay_t<Params>...> values;
      if (!std::apply([&](auto&... value) { return arguments.Read(value...); }, values)) return false;
      if (target) std::apply([&](auto&... value) { (target.Get()->*method)(value...); }, values);
      return true;
    };
    methods_.push_back({std::move(name), callers, invoke});
  }
  // Who sent the call that is being handled; null at any other time.
  const NetPlayer* Sender() const { return sender_; }
  // When the owner wrote the latest state that arrived, by the owner's clock: seconds since its game
  // started. The owner's clock only moves forwards, so copies can lay states out on it.
  float StateTime() const { return stateTime_; }

  // The local player's share of a call happens at once. Calls are reliable, and keep their order.
  template <class... Args>
  void Call(std::string method, Receivers receivers, const Args&... args) {
    Send(Compose(std::move(method), args...), receivers);
  }
  template <class... Args>
  void Call(std::string method, const NetPlayer& receiver, const Args&... args) {
    Send(Compose(std::move(method), args...), receiver);
  }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class NetObjects;

  struct Method {
    std::string name;
    Callers callers;
    std::function<bool(const NetStream&)> invoke;
  };

  template <class... Args>
  wire::Call Compose(std::string method, const Args&... args) const {
    NetStream arguments;
    arguments.Write(args...);
    return {.view = id_.value_or(wire::ViewId{}), .method = std::move(method), .arguments = arguments.values};
  }
  void Send(wire::Call call, Receivers receivers);
  void Send(wire::Call call, const NetPlayer& receiver);
  void Deliver(const wire::Call& call, NetPlayer sender);

  void GatherParts();
  std::vector<NetValues> WriteStreams();
  void ReadStreams(const std::vector<NetValues>& streams, float sentAt);

  std::optional<wire::ViewId> id_;
  bool gathered_ = false;
  std::vector<Handle<Component>> parts_;
  std::vector<Method> methods_;
  NetValues creationData_;
  const NetPlayer* sender_ = nullptr;
  float stateTime_ = 0;
};

}  // namespace palun
