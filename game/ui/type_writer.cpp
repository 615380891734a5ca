// All on game time: a letter is a 0.1 s strike then a 0.1 s carriage step; an empty line only
// feeds the paper, so two line feeds in a row return the carriage once.
#include "game/ui/type_writer.h"

#include "engine/tween/tweens.h"
#include "game/ui/tw_hitting_letter.h"

namespace {

constexpr float kStep = 0.1f;

}  // namespace

void TypeWriter::Start() {
    if (paperText) paperText->text.clear();
}

void TypeWriter::StartWriting() {
    ReadBook();
    StartRoutine(Writing());
}

void TypeWriter::ReadBook() {
    lines.clear();
    size_t from = 0;
    for (size_t at = book.find('\n'); at != std::string::npos; at = book.find('\n', from)) {
        lines.push_back(book.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(book.substr(from));
}

engine::Routine TypeWriter::Writing() {
    for (; lineId < static_cast<int>(lines.size()); ++lineId) {
        currentLine = lines[static_cast<size_t>(lineId)];
        co_await StartRoutine(PlayLine());
    }
}

engine::Routine TypeWriter::PlayLine() {
    if (currentLine.empty()) {
        co_await StartRoutine(PlayLineUp());
        co_return;
    }
    for (const char c : currentLine) {
        if (c == ' ' || c == '\t') {
            co_await StartRoutine(PlayStep(c));
        } else {
            co_await StartRoutine(PlayLetter(c));
        }
    }
    co_await StartRoutine(NewLine());
}

engine::Routine TypeWriter::PlayLetter(char c) {
    if (TwHittingLetter::HasInstance()) co_await TwHittingLetter::Instance()->StartRoutine(TwHittingLetter::Instance()->HitAnimation());
    Append(c);
    if (movingPart) co_await engine::Tweens::LocalMoveX(movingPart, perLetterSpace, kStep).SetRelative();
}

// A space or a tab: the carriage steps first, then the blank goes on the paper.
engine::Routine TypeWriter::PlayStep(char c) {
    if (movingPart) co_await engine::Tweens::LocalMoveX(movingPart, perLetterSpace, kStep).SetRelative();
    Append(c);
}

engine::Routine TypeWriter::PlayLineUp() {
    Append('\n');
    if (paperParent) co_await engine::Tweens::LocalMoveY(paperParent, lineSpece, kStep).SetRelative();
}

engine::Routine TypeWriter::NewLine() {
    co_await StartRoutine(PlayLineUp());
    co_await engine::WaitSeconds(0.3f);
    if (movingPart) co_await engine::Tweens::LocalMoveX(movingPart, lineStartPoint, 0.6f);
    co_await engine::WaitSeconds(0.5f);
}

void TypeWriter::Append(char c) {
    if (paperText) paperText->text.push_back(c);
}
