#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A callable stored inside the object itself: never touches the heap. Holds lambdas (copyable or
// move-only captures), function objects and function pointers that fit in Capacity bytes and
// move without throwing; a callable that does not fit fails to compile, it is never boxed.
// With the default capacity the whole object is 64 bytes (one cache line).
//
// Like std::function it is copyable and its call operator is const; copying one that holds a
// move-only callable is a programming error and aborts. Empty when default-constructed, built from
// nullptr or a null function pointer, or moved from; calling an empty one is a programming error.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    static constexpr std::size_t kCapacity = Capacity;

    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& callable) {  // NOLINT: implicit like std::function
        Emplace<std::decay_t<F>>(std::forward<F>(callable));
    }

    InlineFunction(const InlineFunction& other) { CopyFrom(other); }
    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }

    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction& operator=(F&& callable) {
        Reset();
        Emplace<std::decay_t<F>>(std::forward<F>(callable));
        return *this;
    }

    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return invoke_ != nullptr; }

    R operator()(Args... args) const { return invoke_(storage_, std::forward<Args>(args)...); }

    // Destroys the held callable; the function reads as empty afterwards.
    void Reset() noexcept {
        if (manage_) manage_(Operation::Destroy, storage_, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

private:
    enum class Operation { MoveAndDestroySource, Copy, Destroy };
    using Invoker = R (*)(void* storage, Args&&... args);
    // Null for trivially copyable callables: those move and copy as raw bytes and need no
    // destructor, which keeps moving the common "lambda capturing a few pointers" case a memcpy.
    using Manager = void (*)(Operation op, void* self, void* other);

    template <class F, class Arg>
    void Emplace(Arg&& callable) {
        static_assert(sizeof(F) <= Capacity,
                      "callable does not fit in InlineFunction: capture less or raise Capacity");
        static_assert(alignof(F) <= alignof(std::max_align_t), "callable is over-aligned for InlineFunction");
        static_assert(std::is_nothrow_move_constructible_v<F>, "InlineFunction needs a nothrow-movable callable");
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
            if (callable == nullptr) return;  // a null function pointer makes an empty function
        }
        ::new (static_cast<void*>(storage_)) F(std::forward<Arg>(callable));
        invoke_ = &Invoke<F>;
        if constexpr (!(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>)) {
            manage_ = &Manage<F>;
        }
    }

    template <class F>
    static R Invoke(void* storage, Args&&... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(*static_cast<F*>(storage), std::forward<Args>(args)...);
        } else {
            return std::invoke(*static_cast<F*>(storage), std::forward<Args>(args)...);
        }
    }

    template <class F>
    static void Manage(Operation op, void* self, void* other) {
        switch (op) {
            case Operation::MoveAndDestroySource:
                ::new (self) F(std::move(*static_cast<F*>(other)));
                static_cast<F*>(other)->~F();
                break;
            case Operation::Copy:
                if constexpr (std::is_copy_constructible_v<F>) {
                    ::new (self) F(*static_cast<const F*>(other));
                } else {
                    std::fputs("InlineFunction: copying a move-only callable\n", stderr);
                    std::abort();
                }
                break;
            case Operation::Destroy:
                static_cast<F*>(self)->~F();
                break;
        }
    }

    void MoveFrom(InlineFunction& other) noexcept {
        if (!other.invoke_) return;
        if (other.manage_) {
            other.manage_(Operation::MoveAndDestroySource, storage_, other.storage_);
        } else {
            std::memcpy(storage_, other.storage_, Capacity);
        }
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        other.invoke_ = nullptr;
        other.manage_ = nullptr;
    }

    void CopyFrom(const InlineFunction& other) {
        if (!other.invoke_) return;
        if (other.manage_) {
            other.manage_(Operation::Copy, storage_, other.storage_);
        } else {
            std::memcpy(storage_, other.storage_, Capacity);
        }
        invoke_ = other.invoke_;
        manage_ = other.manage_;
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    Invoker invoke_ = nullptr;
    Manager manage_ = nullptr;
};

}  // namespace engine
