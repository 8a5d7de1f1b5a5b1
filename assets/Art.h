#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

// Every picture of the program, drawn by our own code at its pixel size.
enum class ArtId {
    // Menu window
    MenuBackground,
    ShowNumButton,
    TenFramePracticeButton,
    AboutProgramButton,
    ExitButton, // the menu's and the report's Exit
    // About box
    AboutBackground,
    AboutTitleBanner,
    WebsiteLink,
    VersionBadge,
    OkButton, // the About box's and SaveComplete's OK
    // Dialogs
    YesButton,
    NoButton,
    NoNameBackground,
    GoBackButton,
    AreYouSureTenFrameBackground,
    SeeMarkTenFrameBackground,
    // Practice window
    PracticeBackground,
    TimeBanner,
    TotalBanner,
    NumCorrectBanner,
    NumIncorrectBanner,
    NavBack,
    StartButton,
    CheckAnswerButton,
    QuestionPanel,
    GotoTenFrameButton,
    StopActButton,
    EnterNameBack,
    EraseNameButton,
    ClassPlayButton,
    LevelButton,       // index 0..3: Easy, Medium, Hard, All
    LevelButtonTicked, // index 0..3
    RightArrow,
    HowmanyBack,
    FrameTile,    // index 1..8
    TenFrameBoard, // index: the frame count 1..8
    BoardFrames,   // index: the frame count 1..8; the part of the board that holds the frames
    Counter1Disc,
    Counter2Disc, // index: frame 1..6
    Counter3Disc, // index: frame 1..8 (frames 1 and 8 alike)
    CorrectBanner, // index 0..89: the number index + 10
    SorryBanner,
    ButtonBack1,
    ButtonBack2,
    Add1Button,
    Add10Button,
    Minus1Button,
    Minus10Button,
    ChooseTenFramesButton,
    // Report
    SaveResultsButton,
    PrintResultsButton,
    SaveCompleteBackground,
    SaveCompleteIcon,
    // Lesson window
    LessonBackdrop,      // the stage's field with the lesson heading; every slide repeats it
    LessonNavBack,
    LessonSectionButton, // index 0..3: Intro, Ten Frame, Base Ten, Tallies
    StopLessonButton,
    NextLessonButton,
    PauseLessonButton,
    ResumeLessonButton,
    LessonSlide,   // index: the slide's number, 1..10 and 19..24; painted, never kept whole
    WordPicture,   // index 0..7: Apples, Oranges, People, Bus Wheels, Pencils, Books, Cookies, Hockey Cards
    LessonTenFrame,
    LessonCounter,
    NumberPanel,   // index 0..10
    TallyBlank,
    TallyExample,
    TallyStroke,
    TallyBundle,
    BigTally,      // index 1..5
    EqualPicture,  // index 1..5
    AreYouSureBackground,
    SlideLine, // index: a line of words of the lesson's slides, cut to its own size
};

struct ArtKey
{
    ArtId id;
    int index = 0;
    friend bool operator==(const ArtKey&, const ArtKey&) = default;
};

// The picture's size in pixels, as the window design gives it.
QSize artSize(ArtKey key);
// The picture drawn for a screen of the given device pixel ratio; drawn once, then kept.
QPixmap artPixmap(ArtKey key, qreal devicePixelRatio = 1.0);
// Starts unpacking the menu's pictures on a thread of their own, so that they are ready by the
// time the application has connected to the display: for the very start of the program.
void unpackPrebuiltArtAhead();
// Lets go of every kept picture, as at a fresh start: for measuring a cold first paint.
void forgetArt();
// Drawn afresh, not kept: for tools that look at every picture.
QImage renderArt(ArtKey key, qreal devicePixelRatio = 1.0);

// Paints the picture with its top-left corner at (0,0). A lesson slide is painted from the
// shared backdrop and its own lines rather than kept as a whole picture; a ten-frame board
// from its surface and the kept part with its frames; the practice background afresh.
void paintArt(QPainter& p, ArtKey key, qreal devicePixelRatio);

// Draws every picture of the lesson window that is not drawn yet, so that no tick of the
// lesson ever draws one. The window keeps what is returned for as long as it is open.
QList<QPixmap> prepareLessonArt(qreal devicePixelRatio);
