#pragma once
// Multicast event. Subscribe returns a move-only Subscription that unsubscribes when it dies.
// Handlers may subscribe or unsubscribe while the event is being raised: a handler added
// during a raise is first called on the next raise; one removed is not called again.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription final {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : m_Core(std::move(core)), m_Id(id) {}
  Subscription(Subscription&& o) noexcept : m_Core(std::move(o.m_Core)), m_Id(std::exchange(o.m_Id, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      m_Core = std::move(o.m_Core);
      m_Id = std::exchange(o.m_Id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Unsubscribes now; harmless when already unsubscribed or when the event is gone.
  void Reset() {
    if (auto core = m_Core.lock(); core && m_Id) core->Remove(m_Id);
    m_Core.reset();
    m_Id = 0;
  }
  bool Active() const { return m_Id != 0 && !m_Core.expired(); }

 private:
  std::weak_ptr<detail::EventCore> m_Core;
  std::uint64_t m_Id = 0;
};

// Keeps several subscriptions alive together (a behaviour's member).
class SubscriptionBag final {
 public:
  void Add(Subscription s) { m_Items.push_back(std::move(s)); }
  SubscriptionBag& operator+=(Subscription s) { Add(std::move(s)); return *this; }
  void Clear() { m_Items.clear(); }
  std::size_t Size() const { return m_Items.size(); }

 private:
  std::vector<Subscription> m_Items;
};

template <class... Args>
class Event final {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : m_Core(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    std::uint64_t id = ++m_Core->nextId;
    m_Core->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Subscription(m_Core, id);
  }

  void Raise(Args... args) {
    std::shared_ptr<Core> core = m_Core;  // survives a handler that destroys the event
    ++core->raising;
    std::size_t count = core->entries.size();
    for (std::size_t i = 0; i < count && i < core->entries.size(); ++i) {
      if (core->entries[i].id == 0) continue;
      // Held by a second owner: a handler added meanwhile may move the entries, and this one may be
      // removed while it runs. Copying the pointer allocates nothing.
      std::shared_ptr<Handler> h = core->entries[i].handler;
      (*h)(args...);
    }
    if (--core->raising == 0) core->Compact();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  // Drops every handler; their subscriptions become inert.
  void Clear() {
    for (auto& e : m_Core->entries) e.id = 0;
    if (m_Core->raising == 0) m_Core->Compact();
  }
  std::size_t HandlerCount() const {
    std::size_t n = 0;
    for (auto& e : m_Core->entries) n += e.id != 0;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct Core final : detail::EventCore {
    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
    int raising = 0;
    void Remove(std::uint64_t id) override {
      for (auto& e : entries)
        if (e.id == id) e.id = 0;
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
    }
  };
  std::shared_ptr<Core> m_Core;
};

}  // namespace engine
