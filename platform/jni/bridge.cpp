/*
 * Keeps a table of scripted Java methods, a log of the calls made to them and a map of counted
 * objects, all behind one mutex. define, answer and react put a method into the table;
 * staticMethod and instanceMethod hand out a MethodId for an entry present there, and call looks
 * the entry up again, logs the call and works out the result. Strings and arrays live in the
 * object map under an integer id, from add until deleteLocalRef or reset.
 */
#include "platform/jni/bridge.h"

namespace platform::jni {

std::int64_t Call::intArg(std::size_t i) const {
    if (i >= args.size()) return 0;
    // get_if matches the exact alternative held, so nothing is converted: a float argument falls
    // through to 0.
    if (auto* v = std::get_if<std::int32_t>(&args[i])) return *v;
    if (auto* v = std::get_if<std::int64_t>(&args[i])) return *v;
    if (auto* v = std::get_if<bool>(&args[i])) return *v ? 1 : 0;
    return 0;
}

std::string Call::stringArg(std::size_t i) const {
    if (i >= args.size()) return {};
    if (auto* v = std::get_if<std::string>(&args[i])) return *v;
    return {};
}

Bridge& Bridge::instance() {
    static Bridge bridge;
    return bridge;
}

void Bridge::define(const std::string& cls, const std::string& name, const std::string& sig, bool inst) {
    std::lock_guard lock(mutex_);
    // try_emplace leaves an existing entry alone, so defining a method twice keeps its answer and
    // reaction.
    methods_.try_emplace(Key{cls, name, sig, inst});
}

void Bridge::answer(const std::string& cls, const std::string& name, const std::string& sig, Answer value,
                    bool inst) {
    std::lock_guard lock(mutex_);
    // operator[] creates a missing entry, so scripting an answer also defines the method; a
    // reaction set earlier stays.
    methods_[Key{cls, name, sig, inst}].answer = std::move(value);
}

void Bridge::react(const std::string& cls, const std::string& name, const std::string& sig, Reaction reaction,
                   bool inst) {
    std::lock_guard lock(mutex_);
    methods_[Key{cls, name, sig, inst}].reaction = std::move(reaction);
}

void Bridge::undefine(const std::string& cls, const std::string& name, const std::string& sig, bool inst) {
    std::lock_guard lock(mutex_);
    methods_.erase(Key{cls, name, sig, inst});
}

void Bridge::defineActivity() { define(kActivityClass, "JniGetActivity", "()Ljava/lang/Object;"); }

std::vector<Call> Bridge::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<Call> Bridge::callsTo(const std::string& name) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const auto& c : calls_) {
        if (c.name == name) out.push_back(c);
    }
    return out;
}

// callsTo takes the lock itself; taking it here as well would lock a non-recursive mutex twice.
std::size_t Bridge::callCount(const std::string& name) const { return callsTo(name).size(); }

void Bridge::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void Bridge::reset() {
    std::lock_guard lock(mutex_);
    methods_.clear();
    calls_.clear();
    // nextRef_ keeps counting, so a Ref kept from before the reset does not name an object made
    // after it.
    objects_.clear();
    acquisitions_ = 0;
}

std::optional<MethodId> Bridge::staticMethod(const std::string& cls, const std::string& name,
                                             const std::string& sig) const {
    std::lock_guard lock(mutex_);
    // The instance flag is part of the key: a static and an instance method of the same name and
    // signature are separate entries.
    if (!methods_.count(Key{cls, name, sig, false})) return std::nullopt;
    return MethodId{cls, name, sig, false};
}

std::optional<MethodId> Bridge::instanceMethod(const std::string& cls, const std::string& name,
                                               const std::string& sig) const {
    std::lock_guard lock(mutex_);
    if (!methods_.count(Key{cls, name, sig, true})) return std::nullopt;
    return MethodId{cls, name, sig, true};
}

Answer Bridge::call(const MethodId& method, std::vector<Arg> args) {
    Call record{method.cls, method.name, method.sig, method.instance, std::move(args), std::this_thread::get_id()};
    Reaction reaction;
    std::optional<Answer> answer;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(Key{method.cls, method.name, method.sig, method.instance});
        // The method may have been undefined since its id was handed out; such a call is not
        // logged and yields monostate.
        if (it == methods_.end()) return {};
        calls_.push_back(record);
        // Copies, because the entry may be changed or erased once the lock is gone, even by the
        // reaction itself.
        reaction = it->second.reaction;
        answer = it->second.answer;
    }
    // The reaction runs unlocked: it may call native entries that call Java again.
    if (reaction) {
        Answer a = reaction(record);
        // A monostate from the reaction means it gave no result, and the fixed answer is used
        // instead.
        if (!std::holds_alternative<std::monostate>(a)) return a;
    }
    return answer.value_or(Answer{});
}

Ref Bridge::add(Object object) {
    std::lock_guard lock(mutex_);
    // Ids start at 1, as 0 is the id of an empty Ref.
    std::int64_t id = nextRef_++;
    objects_[id] = std::move(object);
    return Ref{id};
}

Ref Bridge::newString(const std::string& text) { return add(Object{text, 0}); }

Ref Bridge::newBytes(Bytes data) { return add(Object{std::move(data), 0}); }

Ref Bridge::newInts(std::vector<std::int32_t> data) { return add(Object{std::move(data), 0}); }

Ref Bridge::newLongs(std::vector<std::int64_t> data) { return add(Object{std::move(data), 0}); }

void Bridge::deleteLocalRef(Ref ref) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(ref.id);
    if (it == objects_.end()) return;
    acquisitions_ -= it->second.acquired;  // a deleted object cannot stay pinned
    objects_.erase(it);
}

std::optional<std::string> Bridge::acquireString(Ref ref) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(ref.id);
    if (it == objects_.end()) return std::nullopt;
    auto* s = std::get_if<std::string>(&it->second.value);
    // An object of another kind is refused before the counters move, so only a successful acquire
    // needs a release.
    if (!s) return std::nullopt;
    ++it->second.acquired;
    ++acquisitions_;
    return *s;
}

std::optional<Bytes> Bridge::acquireBytes(Ref ref) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(ref.id);
    if (it == objects_.end()) return std::nullopt;
    auto* b = std::get_if<Bytes>(&it->second.value);
    if (!b) return std::nullopt;
    ++it->second.acquired;
    ++acquisitions_;
    return *b;
}

void Bridge::release(Ref ref) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(ref.id);
    // Keeps both counters from going below zero: a surplus release, or one after the object was
    // deleted, changes nothing.
    if (it == objects_.end() || it->second.acquired == 0) return;
    --it->second.acquired;
    --acquisitions_;
}

int Bridge::liveRefs() const {
    std::lock_guard lock(mutex_);
    return int(objects_.size());
}

int Bridge::liveAcquisitions() const {
    std::lock_guard lock(mutex_);
    return acquisitions_;
}

}  // namespace platform::jni
