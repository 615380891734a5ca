// A typewriter toy: types a text line by line, a type bar striking for each letter while the
// carriage steps along; at a line's end the paper feeds up and the carriage returns.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"

class TypeWriter : public engine::Behaviour {
public:
    std::string book;
    std::vector<std::string> lines;
    engine::Ref<engine::Text> paperText;
    engine::Ref<engine::Transform> movingPart;
    engine::Ref<engine::Transform> paperParent;
    float lineStartPoint = 3.51f;
    float perLetterSpace = -0.114f;
    float lineSpece = 0.2254f;
    int lineId = 0;
    std::string currentLine;

    // An empty sheet to start with.
    void Start() override;
    void StartWriting();
    // The book split at every line feed, empty pieces kept.
    void ReadBook();

private:
    engine::Routine Writing();
    engine::Routine PlayLine();
    engine::Routine PlayLetter(char c);
    engine::Routine PlayStep(char c);
    engine::Routine PlayLineUp();
    engine::Routine NewLine();
    void Append(char c);
};
