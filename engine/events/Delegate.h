#pragma once
#include <cstring>
#include <type_traits>

namespace engine {

template <class Signature>
class Delegate;

// A callable reference to a free function or to a member function of one object. Two delegates
// are equal when they call the same function on the same object, so a handler can be removed
// with a delegate built the same way it was added. Copyable, never allocates, owns nothing:
// the target must outlive every call.
template <class... Args>
class Delegate<void(Args...)> {
public:
    using FreeFunction = void (*)(Args...);

    Delegate() = default;

    Delegate(FreeFunction function) {
        if (!function) return;
        std::memcpy(method_, &function, sizeof function);
        invoker_ = identity_ = &InvokeFree;
    }

    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(T* target, void (C::*method)(Args...)) {
        using Method = void (C::*)(Args...);
        static_assert(sizeof(Method) <= kMethodBytes, "member function pointer larger than the delegate's buffer");
        if (!target || !method) return;
        target_ = static_cast<C*>(target);
        std::memcpy(method_, &method, sizeof method);
        invoker_ = identity_ = &InvokeMember<C>;
    }

    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(const T* target, void (C::*method)(Args...) const) {
        using Method = void (C::*)(Args...) const;
        static_assert(sizeof(Method) <= kMethodBytes, "member function pointer larger than the delegate's buffer");
        if (!target || !method) return;
        // Stored without const; only the const invoker below ever reads it back.
        target_ = const_cast<void*>(static_cast<const void*>(static_cast<const C*>(target)));
        std::memcpy(method_, &method, sizeof method);
        invoker_ = identity_ = &InvokeConstMember<C>;
    }

    // The same handler as Delegate(target, Method), but calling Method directly rather than
    // through a member pointer: one indirect call per handler call instead of two. For hot events.
    //   Delegate<void(int)>::Bind<&Scorer::SetPoint>(this)
    template <auto Method, class T>
    static Delegate Bind(T* target) {
        Delegate delegate(target, Method);
        if (delegate.invoker_) delegate.invoker_ = &InvokeBound<Method>;
        return delegate;
    }

    // Calls the function. An empty delegate must not be called.
    void operator()(Args... args) const { invoker_(target_, method_, args...); }

    explicit operator bool() const { return invoker_ != nullptr; }

    bool operator==(const Delegate& other) const {
        return target_ == other.target_ && identity_ == other.identity_ &&
               std::memcmp(method_, other.method_, kMethodBytes) == 0;
    }

    // The object a member delegate calls, or nullptr for a free function.
    const void* Target() const { return target_; }

private:
    // A member pointer of a class the compiler knows nothing about has the largest layout the
    // ABI uses (Itanium: function + this adjustment; MSVC: up to three words).
    class AnyClass;
    static constexpr std::size_t kMethodBytes = sizeof(void (AnyClass::*)());
    static constexpr std::size_t kMethodAlign = alignof(void (AnyClass::*)());
    static_assert(sizeof(FreeFunction) <= kMethodBytes);

    using Invoker = void (*)(void* target, const void* method, Args... args);

    // Each invoker copies the stored pointer out before calling, so the call may freely change
    // whatever container holds this delegate.
    static void InvokeFree(void*, const void* method, Args... args) {
        FreeFunction function;
        std::memcpy(&function, method, sizeof function);
        function(args...);
    }
    template <class C>
    static void InvokeMember(void* target, const void* method, Args... args) {
        void (C::*m)(Args...);
        std::memcpy(&m, method, sizeof m);
        (static_cast<C*>(target)->*m)(args...);
    }
    template <class C>
    static void InvokeConstMember(void* target, const void* method, Args... args) {
        void (C::*m)(Args...) const;
        std::memcpy(&m, method, sizeof m);
        (static_cast<const C*>(target)->*m)(args...);
    }

    template <class Method>
    struct MethodOf;
    template <class C>
    struct MethodOf<void (C::*)(Args...)> {
        using Target = C*;
    };
    template <class C>
    struct MethodOf<void (C::*)(Args...) const> {
        using Target = const C*;
    };
    template <auto Method>
    static void InvokeBound(void* target, const void*, Args... args) {
        using Target = typename MethodOf<decltype(Method)>::Target;
        (static_cast<Target>(target)->*Method)(args...);
    }

    void* target_ = nullptr;
    Invoker invoker_ = nullptr;
    // Which kind of call this is (free, member of C, const member of C), for equality: a bound
    // delegate has its own invoker but the identity of the member-pointer form.
    Invoker identity_ = nullptr;
    alignas(kMethodAlign) unsigned char method_[kMethodBytes] = {};  // zeroed so memcmp sees no stale bytes
};

}  // namespace engine
