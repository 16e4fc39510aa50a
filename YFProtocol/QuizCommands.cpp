/*
 * Maps the quiz commands to their JSON fields: small tables name the members of each message, and
 * the rows assign the resulting codecs to command numbers. The student table is nested inside the
 * selection result as a list of records.
 */
#include "YFProtocol/FamilyTables.h"
#include "shared/messages/QuizMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_Quiz;

constexpr FieldSpec<Student> kStudentFields[] = {
    {"id", &Student::id},
    {"name", &Student::name},
};

constexpr FieldSpec<ModeStateChangeMessage> kModeStateChangeFields[] = {
    {"mode", &ModeStateChangeMessage::mode},
    {"count", &ModeStateChangeMessage::count},
};
constexpr FieldSpec<ResultSubmitMessage> kResultSubmitFields[] = {
    {"id", &ResultSubmitMessage::id},
    {"mode", &ResultSubmitMessage::mode},
    {"index", &ResultSubmitMessage::index},
    {"answer", &ResultSubmitMessage::answer},
};
constexpr FieldSpec<ResultAnnounceMessage> kResultAnnounceFields[] = {
    {"mode", &ResultAnnounceMessage::mode},
    {"index", &ResultAnnounceMessage::index},
    {"answer", &ResultAnnounceMessage::answer},
};
constexpr FieldSpec<StuSelectResultMessage> kStuSelectResultFields[] = {
    {"mode", &StuSelectResultMessage::mode},
    {"students", FieldKind::RecordList, RecordListOf<&StuSelectResultMessage::students, kStudentFields>::ops},
};

constexpr const ClassCodec* kModeStateChange = CodecOf<ModeStateChangeMessage, kModeStateChangeFields>;

// Most rows use Same, which takes one number and one codec. The row for 101 and 104 is written out
// instead, with two numbers and the codec given twice, so a change of codec there must be made in
// both places.
constexpr CommandRow kQuizRows[] = {
    Same(5, CodecOf<ResultSubmitMessage, kResultSubmitFields>),
    {101, 104, kModeStateChange, kModeStateChange},
    Same(106, CodecOf<ResultAnnounceMessage, kResultAnnounceFields>),
    Same(107, CodecOf<StuSelectResultMessage, kStuSelectResultFields>),
};

}  // namespace

extern const CommandFamily kQuizFamily = MakeFamily(kQuizRows);

}  // namespace yfprotocol
