#include "standin/core/FaultPlan.h"

namespace standin {

void FaultPlan::add(const Target& target, const Fault& fault) {
    m_rules.insert(m_rules.begin(), {target, fault});
}

void FaultPlan::addRandom(const Target& target, unsigned seed, double share) {
    m_chance = Chance{target, std::mt19937(seed), share};
}

void FaultPlan::removeWaiting() {
    std::erase_if(m_rules, [](const Rule& rule) {
        return rule.fault.kind == Fault::Held || rule.fault.kind == Fault::Stalled;
    });
}

void FaultPlan::clear() {
    m_rules.clear();
    m_chance.reset();
}

std::optional<Fault> FaultPlan::take(const Request& request) {
    for (auto& [target, fault] : m_rules) {
        if (fault.times == 0 || !target.matches(request))
            continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times != Fault::always)
            --fault.times;
        return fault;
    }
    return draw(request);
}

std::optional<Fault> FaultPlan::draw(const Request& request) {
    static constexpr Fault::Kind kinds[] = {Fault::ErrorReply, Fault::HttpError,    Fault::NotJson,
                                            Fault::EmptyBody,  Fault::Dropped,      Fault::Slow,
                                            Fault::CutShort,   Fault::RangeIgnored, Fault::NoLength};
    constexpr unsigned longestDelayMs = 50;

    if (!m_chance || !m_chance->target.matches(request))
        return {};
    std::mt19937& engine = m_chance->engine;
    if (std::uniform_real_distribution<>()(engine) >= m_chance->share)
        return {};
    return Fault{.kind = kinds[engine() % std::size(kinds)], .delayMs = int(engine() % longestDelayMs)};
}

} // namespace standin
