#pragma once
// Everything the game keeps for the whole run, in one object: the popup slots, the tools' shared
// values, the touch gate, the notch, the counters, the remote values, the switches, the singletons'
// registrations. The app makes one before anything else and drops it after everything else; every
// test case gets a fresh one, so nothing one case leaves behind reaches the next.
//
// Each layer keeps its own plain state struct next to the class it serves and reaches it with
// Context::Current().Get<State>(): a slot is made (value-initialised) on first use and lives as long
// as the context. The engine never names an upper layer's struct; a lookup is a vector index.
//
// A context made while another is live stands in for it until it goes (a test that wants a fresh
// run inside a case). Using the context when none is live is a wiring fault. It belongs to the
// game's thread: the helpers that draw image rows side by side touch none of it.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ws {

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The live context.
    static Context& Current();

    // This context's T, made on first use.
    template <class T>
    T& Get() {
        const std::size_t index = SlotIndex<T>();
        if (index < slots_.size() && slots_[index].object) return *static_cast<T*>(slots_[index].object);
        T* made = new T();  // may make other slots, and grow the table, on its way
        if (index >= slots_.size()) slots_.resize(index + 1);
        slots_[index] = {made, [](void* p) { delete static_cast<T*>(p); }};
        made_.push_back(index);
        return *made;
    }

    // True the first time this context is asked about Tag, false ever after: a warning given once
    // a run, and again in the next test.
    template <class Tag>
    bool FirstTime() {
        return !std::exchange(Get<Asked<Tag>>().asked, true);
    }

private:
    template <class Tag>
    struct Asked {
        bool asked = false;
    };
    struct Slot {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    // Slot numbers are handed out once per type for the whole process: a table of types, the same
    // for every context.
    static std::size_t NextSlotIndex();
    template <class T>
    static std::size_t SlotIndex() {
        static const std::size_t index = NextSlotIndex();
        return index;
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> made_;  // in the order made; destroyed the other way round
    Context* previous_;

    static inline Context* current_ = nullptr;
};

// A field of a context slot under the name of the static it replaced, so the game still writes
// `SharedPopupManager::ratePopup = this;` or `if (OptionSetting::soundEnabled)`: the handle holds
// nothing itself and reads and writes the live context's field.
template <class Slot, auto Member>
class ContextValue {
public:
    using Type = std::remove_reference_t<decltype(std::declval<Slot&>().*Member)>;

    Type& ref() const { return Context::Current().Get<Slot>().*Member; }
    operator Type&() const { return ref(); }

    const ContextValue& operator=(Type value) const {
        ref() = std::move(value);
        return *this;
    }
    template <class D>
    const ContextValue& operator+=(const D& d) const {
        ref() += d;
        return *this;
    }
    template <class D>
    const ContextValue& operator-=(const D& d) const {
        ref() -= d;
        return *this;
    }
    Type& operator++() const { return ++ref(); }

    // A pointer field leads to what it points at; a struct field to itself.
    auto operator->() const {
        if constexpr (std::is_pointer_v<Type>)
            return ref();
        else
            return &ref();
    }
    // A callable field (a hook) is tested and called as itself.
    explicit operator bool() const requires std::is_class_v<Type> { return static_cast<bool>(ref()); }
    template <class... A>
    decltype(auto) operator()(A&&... args) const requires std::is_invocable_v<Type&, A...> {
        return ref()(std::forward<A>(args)...);
    }
};

}  // namespace ws
