/*
 * Keeps two copies of the game in step over a connection, from the greeting to the last turn. Link
 * decodes network events into an inbox and holds the one ending that both stages share. Handshake
 * and then Lockstep drain that inbox, so a message the first leaves there is read by the second.
 * During the match a frame needs ready(), then takeInput(), then afterFrame() once stepped, while
 * poll() brings in the peer's inputs and hashes. Once an ending is set, Link sends and hands out
 * nothing more, so farewells must go first.
 */
#include "online/online_session.h"

#include <fstream>

#include <fmt/format.h>
#include <spdlog/logger.h>

#include "platform/log_text.h"

namespace tarvenia::online {

namespace {
// While a copy has nothing else to say it says so this often, so silence means trouble.
constexpr double kPingSeconds = 1;
// A peer's frame this far past the last one stepped here is not a frame of this match.
constexpr std::uint32_t kFarthestFrameAhead = 1u << 20;

// Joins several lambdas into one visitor. A lambda naming the message's type wins over the `const
// auto&` one, which gets only the types left over.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

const char* ownerName(Owner owner) {
    switch (owner) {
        case Owner::Host: return "host";
        case Owner::Guest: return "guest";
        case Owner::Free: return "free";
    }
    return "";
}

std::string keyList(const std::vector<KeyCode>& keys) {
    std::string text;
    for (const KeyCode& k : keys) text += (text.empty() ? "" : "+") + k.name();
    return text.empty() ? "-" : text;
}

// The pointer is left out, so a frame in which it only moved counts as idle.
bool idle(const FrameInput& input) {
    return !input.primaryDown && !input.primaryHeld && !input.primaryUp && input.keysDown.empty() &&
           input.keysUp.empty() && input.keysHeld.empty();
}
}  // namespace

const char* endingTextKey(Ending ending) {
    switch (ending) {
        case Ending::None: return "";
        case Ending::Desync: return "online_end_desync";
        case Ending::PeerLeft: return "online_end_left";
        case Ending::ConnectionLost: return "online_end_lost";
        case Ending::PeerSilent: return "online_end_silent";
        case Ending::BadMessage: return "online_end_bad_message";
        case Ending::DifferentVersion: return "online_end_version";
        case Ending::Declined: return "online_end_declined";
    }
    return "";
}

const char* endingLogText(Ending ending) {
    switch (ending) {
        case Ending::None: return "the match goes on";
        case Ending::Desync: return "the two games went out of step";
        case Ending::PeerLeft: return "the other player left the match";
        case Ending::ConnectionLost: return "the connection to the other player was lost";
        case Ending::PeerSilent: return "the other player stopped answering";
        case Ending::BadMessage: return "the other game sent a message that breaks the rules";
        case Ending::DifferentVersion: return "the other game is a different version";
        case Ending::Declined: return "the other player declined the match settings";
    }
    return "";
}

Link::Link(Net& net, const Clock& clock, spdlog::logger& log)
    : net_(net), clock_(clock), log_(log), lastHeard_(clock.steadySeconds()), lastSent_(clock.steadySeconds()) {}

void Link::send(const Message& message) {
    if (ending_ != Ending::None) return;
    const std::vector<std::uint8_t> bytes = encode(message);
    net_.send(bytes);
    lastSent_ = clock_.steadySeconds();
}

// Events are taken before the silence check, so a message already waiting in the network renews
// lastHeard_ before it is judged.
void Link::poll(int waitMilliseconds) {
    for (NetEvent& event : net_.poll(waitMilliseconds)) take(event);
    keepInTouch();
}

void Link::take(NetEvent& event) {
    if (ending_ != Ending::None) return;
    switch (event.kind) {
        case NetEvent::Kind::Connected:
            connected_ = true;
            lastHeard_ = clock_.steadySeconds();
            break;
        case NetEvent::Kind::Disconnected:
            connected_ = false;
            if (!peerLeft_) end(Ending::ConnectionLost);
            break;
        case NetEvent::Kind::Received: {
            lastHeard_ = clock_.steadySeconds();
            Decoded decoded = decode(event.bytes);
            if (!decoded.message) {
                end(Ending::BadMessage, decoded.error);
                break;
            }
            // Known at once, so the goodbye's own disconnection that may follow in this poll is no loss.
            if (std::holds_alternative<Quit>(*decoded.message)) peerLeft_ = true;
            // A Quit is queued as well: the handshake ends on it, while the lockstep skips it and
            // relies on peerLeft_.
            inbox_.push_back(std::move(*decoded.message));
            break;
        }
    }
}

void Link::keepInTouch() {
    if (!connected_ || peerLeft_ || ending_ != Ending::None) return;
    const double now = clock_.steadySeconds();
    if (now - lastHeard_ > kSilenceSeconds) {
        end(Ending::PeerSilent, fmt::format("nothing for {:.1f} s", now - lastHeard_));
        return;
    }
    // send() renews lastSent_, so pings fill only quiet spells: with the last message at 5.0 s, a
    // poll at 5.9 s sends nothing and one at 6.0 s sends a ping.
    if (now - lastSent_ >= kPingSeconds) send(Ping{});
}

std::optional<Message> Link::next() {
    if (inbox_.empty() || ending_ != Ending::None) return std::nullopt;
    Message message = std::move(inbox_.front());
    inbox_.pop_front();
    return message;
}

void Link::end(Ending ending, const std::string& detail) {
    if (ending_ != Ending::None) return;
    // A copy that stops for its own reason tells the peer, so the peer does not wait 10 s.
    if (ending == Ending::BadMessage || ending == Ending::DifferentVersion) send(Quit{});
    // Set only after the Quit above, since send() drops everything once an ending stands.
    ending_ = ending;
    if (detail.empty())
        log_.warn("Online match ended: {}", endingLogText(ending));
    else
        log_.warn("Online match ended: {} ({})", endingLogText(ending), quotedForLog(detail));
}

Handshake::Handshake(Link& link, Role role, std::string version, std::optional<MatchSettings> settings)
    : link_(link), role_(role), version_(std::move(version)), settings_(std::move(settings)) {}

void Handshake::poll(int waitMilliseconds) {
    link_.poll(waitMilliseconds);
    // The greeting goes out before any message is taken, so the host's settings, sent from
    // takeHello(), cannot overtake it; a guest rejects settings that come before a greeting.
    if (link_.connected() && !saidHello_) {
        link_.send(Hello{version_});
        saidHello_ = true;
    }
    // Stops as soon as the answer is settled, so match messages that came in the same poll stay
    // queued for Lockstep::poll().
    while (!done_ && link_.ending() == Ending::None) {
        std::optional<Message> message = link_.next();
        if (!message) break;
        take(*message);
    }
}

void Handshake::take(const Message& message) {
    const bool host = role_ == Role::Host;
    std::visit(Overloaded{
                   [&](const Hello& m) { takeHello(m); },
                   [&](const Refused&) { link_.end(Ending::DifferentVersion); },
                   [&](const MatchSettings& m) {
                       if (host || !heardHello_ || settings_) return link_.end(Ending::BadMessage, "settings out of turn");
                       settings_ = m;
                   },
                   [&](const Accept&) {
                       if (!host || !heardHello_) return link_.end(Ending::BadMessage, "an answer out of turn");
                       done_ = true;
                   },
                   [&](const Decline&) {
                       if (!host || !heardHello_) return link_.end(Ending::BadMessage, "an answer out of turn");
                       link_.end(Ending::Declined);
                   },
                   [&](const Ping&) {},
                   [&](const Quit&) { link_.end(Ending::PeerLeft); },
                   [&](const auto&) { link_.end(Ending::BadMessage, "a match message before the match"); },
               },
               message);
}

void Handshake::takeHello(const Hello& hello) {
    if (heardHello_) return link_.end(Ending::BadMessage, "a second greeting");
    if (hello.version != version_) {
        link_.send(Refused{RefusalReason::DifferentVersion});
        return link_.end(Ending::DifferentVersion, "theirs is " + hello.version + ", ours " + version_);
    }
    heardHello_ = true;
    if (role_ == Role::Host && settings_) link_.send(*settings_);
}

// A second call, or one on the host, has no effect. Accepting completes the handshake here at
// once, and on the host when the message arrives.
void Handshake::answer(bool accepted) {
    if (!awaitingAnswer()) return;
    answered_ = true;
    if (!accepted) {
        link_.send(Decline{});
        link_.end(Ending::Declined);
        return;
    }
    link_.send(Accept{});
    done_ = true;
}

Lockstep::Lockstep(Link& link, Role role, std::function<Owner()> ownerOf, std::filesystem::path report)
    : link_(link), role_(role), ownerOf_(std::move(ownerOf)), reportPath_(std::move(report)) {}

void Lockstep::poll(int waitMilliseconds) {
    link_.poll(waitMilliseconds);
    while (link_.ending() == Ending::None) {
        std::optional<Message> message = link_.next();
        if (!message) break;
        take(*message);
    }
}

// A Quit needs no action here, since ready() ends the match once the inputs sent before it are
// used up. A Desync makes this copy write its own report too.
void Lockstep::take(Message& message) {
    std::visit(Overloaded{
                   [&](InputFrame& m) { takeInputFrame(m); },
                   [&](const TurnHash& m) { takeHash(m); },
                   [&](const Ping&) {},
                   [&](const Quit&) {},
                   [&](const Desync&) {
                       if (!reportWritten_) writeReport();
                       link_.end(Ending::Desync, "seen by the other game");
                   },
                   [&](const auto&) { link_.end(Ending::BadMessage, "a greeting in the middle of the match"); },
               },
               message);
}

// Holds the input under its frame number until takeInput() uses it. With frame 100 stepped and 103
// last received, 104 is accepted and 103 refused. Both counters start at 0, so the peer's
// numbering has to begin at 1. The distance is taken only for a frame past lastStepped_, so the
// unsigned subtraction cannot wrap.
void Lockstep::takeInputFrame(InputFrame& m) {
    // Frames come in order, each after the last frame stepped here with this copy's own input.
    if (free_ || m.frame <= lastPeerFrame_ || m.frame <= lastStepped_ || m.frame - lastStepped_ > kFarthestFrameAhead)
        return link_.end(Ending::BadMessage, fmt::format("input for frame {} out of turn", m.frame));
    lastPeerFrame_ = m.frame;
    peerInputs_.emplace(m.frame, std::move(m.input));
}

// This copy's own frames and Free ones go at once; the peer's need a held input. False means poll
// and ask again, unless the link now has an ending.
bool Lockstep::ready(std::uint32_t frame) {
    if (free_) return true;
    if (link_.ending() != Ending::None) return false;
    const Owner owner = ownerOf_();
    if (owner != localOwner() && owner != Owner::Free) {
        if (peerInputs_.count(frame)) return true;
        // Reached only when no input is held, so what the peer sent before leaving is still
        // played: with its frames 201 and 202 held, both step and the match ends at 203.
        if (link_.peerLeft()) link_.end(Ending::PeerLeft);
        return false;
    }
    if (peerInputs_.count(frame)) {
        link_.end(Ending::BadMessage, fmt::format("input for frame {}, which is not the other side's", frame));
        return false;
    }
    return true;
}

// Needs ready() to have returned true for this frame with the match state unchanged, as both ask
// ownerOf_ anew; a peer's frame with no held input would be stepped with an empty one. This copy's
// own input also passes through FrameInput, the form the peer receives. A Free frame sends
// nothing.
bool Lockstep::takeInput(std::uint32_t frame, const InputState& local, InputState& out) {
    lastStepped_ = frame;
    if (free_) {
        out = local;
        return true;
    }
    const Owner owner = ownerOf_();
    FrameInput input;
    if (owner == localOwner() || owner == Owner::Free) {
        input = frameInputOf(local);
        if (owner != Owner::Free) link_.send(InputFrame{frame, input});
    } else if (auto it = peerInputs_.find(frame); it != peerInputs_.end()) {
        input = std::move(it->second);
        peerInputs_.erase(it);
    }
    remember(frame, owner, input);
    applyFrameInput(input, out);
    return owner == localOwner() || owner == Owner::Free;
}

// Keeps the report short by storing a frame only when the owner changes or the input is not idle.
// If the host's turn starts at frame 10, 10 and 11 are idle and 12 has a click, 10 and 12 are
// stored.
void Lockstep::remember(std::uint32_t frame, Owner owner, const FrameInput& input) {
    const bool ownerChanged = applied_.empty() || applied_.back().owner != owner;
    if (ownerChanged || !idle(input)) applied_.push_back({frame, owner, input});
}

// The first call takes a hash, as lastRound_ is still empty; later ones do when the round changes
// or the match finishes. Rounds 1, 1, 2 give hashes after the first and third frames.
void Lockstep::afterFrame(std::uint32_t frame, int round, bool finished,
                          const std::function<std::uint64_t()>& hashNow) {
    if (free_ || link_.ending() != Ending::None) return;
    if (lastRound_ && *lastRound_ == round && !finished) return;
    lastRound_ = round;
    const TurnHash own{round, frame, hashNow()};
    ownHashes_.push_back(own);
    link_.send(own);
    // This does not stop the last check: takeHash() ignores free_, so the peer's final hash is
    // still compared when a later poll brings it.
    if (finished) free_ = true;
    compareHashes();
}

void Lockstep::takeHash(const TurnHash& hash) {
    if (peerHashes_.size() > ownHashes_.size() + kFarthestFrameAhead)
        return link_.end(Ending::BadMessage, "too many turns ahead");
    peerHashes_.push_back(hash);
    compareHashes();
}

// Pairs hashes by position, whichever side's comes later: with 3 here and 5 from the peer,
// compared_ stops at 3 and two wait. Round and frame must match too, so equal pieces at different
// frames still count as a desync.
void Lockstep::compareHashes() {
    while (compared_ < ownHashes_.size() && compared_ < peerHashes_.size()) {
        const TurnHash& own = ownHashes_[compared_];
        const TurnHash& peer = peerHashes_[compared_];
        ++compared_;
        if (own != peer) {
            link_.log().warn("Turn {} differs: here round {} at frame {} hash {:016x}, there round {} at frame {} "
                             "hash {:016x}",
                             compared_, own.round, own.frame, own.hash, peer.round, peer.frame, peer.hash);
            return endWithDesync();
        }
    }
}

void Lockstep::endWithDesync() {
    link_.send(Desync{});
    writeReport();
    link_.end(Ending::Desync);
}

// The link gets no ending here; the Quit tells the peer. The network is polled directly, so events
// returned by this poll are dropped instead of reaching the inbox.
void Lockstep::leave() {
    if (link_.ending() == Ending::None) link_.send(Quit{});
    link_.net().poll();
    free_ = true;
}

// Both sides' inputs as this copy applied them, one frame a line, and both sides' hashes.
void Lockstep::writeReport() {
    std::ofstream out(reportPath_);
    if (!out) {
        link_.log().error("Cannot write the report of the online match to {}", quotedForLog(reportPath_.string()));
        return;
    }
    out << "# Online match report: frame, side whose input it is, pointer x y, down held up, keys down/up/held\n";
    for (const Applied& a : applied_)
        out << fmt::format("{} {} {} {} {}{}{} {} {} {}\n", a.frame, ownerName(a.owner), a.input.pointer.x,
                           a.input.pointer.y, int(a.input.primaryDown), int(a.input.primaryHeld),
                           int(a.input.primaryUp), keyList(a.input.keysDown), keyList(a.input.keysUp),
                           keyList(a.input.keysHeld));
    for (const auto& [who, hashes] : {std::pair{"here", &ownHashes_}, std::pair{"there", &peerHashes_}})
        for (const TurnHash& h : *hashes)
            out << fmt::format("hash {} round {} frame {} {:016x}\n", who, h.round, h.frame, h.hash);
    reportWritten_ = reportPath_;
    link_.log().warn("The report of the online match was saved to {}", quotedForLog(reportPath_.string()));
}

}  // namespace tarvenia::online
