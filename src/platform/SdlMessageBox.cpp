/*
 * Builds a message window in one pass, then runs an event loop of its own on it. `Open` starts the
 * video system and has `Lay` render the text, size the window around it and paint it once while
 * hidden; `Run` shows it, repaints it and waits. A step that fails simply returns, and the
 * destructor undoes as much as was reached.
 */
#include "platform/SdlMessageBox.h"

#include "engine/machine/Fonts.h"
#include "platform/SdlFonts.h"
#include "platform/SdlSubsystems.h"
#include "platform/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace {

// The box stands outside the game, whose content may be what failed, so it keeps its few measures and the colours of a
// popup here.
constexpr int Width = 480;
constexpr int Margin = 24;
constexpr int TextPixels = 18;
constexpr int ButtonWidth = 112;
constexpr int ButtonHeight = 44;
constexpr int Outline = 3;
constexpr SDL_Color Paper{0xFF, 0xF6, 0xE3, 0xFF};
constexpr SDL_Color Ink{0x3B, 0x2A, 0x3F, 0xFF};
constexpr SDL_Color ButtonFace{0x5B, 0xB8, 0xF0, 0xFF};
constexpr SDL_Color ButtonLabel{0xFF, 0xFF, 0xFF, 0xFF};
constexpr const char* ButtonText = "OK";

void SetColour(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

} // namespace

// Each pointer and the flag stay null or false until their step in `Lay` succeeds, which tells the
// destructor what to release.
struct SdlMessageBox::Parts {
    TTF_Font* font = nullptr;
    bool fontsStarted = false;
    SDL_Texture* text = nullptr;
    SDL_Texture* label = nullptr;
    SDL_Rect textPlace{};
    SDL_Rect labelPlace{};
    SDL_Rect button{};
};

std::unique_ptr<SdlMessageBox> SdlMessageBox::Open(const std::string& title, const std::string& message) {
    if (!SdlSubsystems::Start(SDL_INIT_VIDEO))
        return nullptr;
    // From here on the destructor gives back the video start above, so the early return below
    // needs no stop of its own. It reads `parts` unchecked, so they are made before anything can
    // return.
    std::unique_ptr<SdlMessageBox> box(new SdlMessageBox);
    box->parts = std::make_unique<Parts>();
    if (SdlWindow::FellBackToNothing() || !box->Lay(title, message))
        return nullptr;
    return box;
}

bool SdlMessageBox::Lay(const std::string& title, const std::string& message) {
    if (TTF_Init() != 0)
        return false;
    parts->fontsStarted = true;
    parts->font = TTF_OpenFont(SdlFonts::FileOf(Face::Latin), TextPixels);
    if (!parts->font)
        return false;

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface text(TTF_RenderUTF8_Blended_Wrapped(parts->font, message.c_str(), Ink, Width - 2 * Margin),
                       SDL_FreeSurface);
    const Surface label(TTF_RenderUTF8_Blended(parts->font, ButtonText, ButtonLabel), SDL_FreeSurface);
    if (!text || !label)
        return false;
    parts->textPlace = {Margin, Margin, text->w, text->h};
    parts->button = {Width - Margin - ButtonWidth, 2 * Margin + text->h, ButtonWidth, ButtonHeight};
    parts->labelPlace = {parts->button.x + (ButtonWidth - label->w) / 2,
                         parts->button.y + (ButtonHeight - label->h) / 2, label->w, label->h};
    // Only the height follows the message: a text 40 pixels high puts the button at 2 * 24 + 40 =
    // 88 and makes the window 88 + 44 + 24 = 156 high.
    const int height = parts->button.y + ButtonHeight + Margin;

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, height,
                              SDL_WINDOW_HIDDEN);
    if (!window)
        return false;
    // It draws a few rectangles once; a software renderer needs nothing of the graphics card.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return false;
    parts->text = SDL_CreateTextureFromSurface(renderer, text.get());
    parts->label = SDL_CreateTextureFromSurface(renderer, label.get());
    if (!parts->text || !parts->label)
        return false;
    Draw();
    return true;
}

// Textures go before their renderer, the renderer before its window and the font before its
// library; the video system under them stops last.
SdlMessageBox::~SdlMessageBox() {
    if (parts->text)
        SDL_DestroyTexture(parts->text);
    if (parts->label)
        SDL_DestroyTexture(parts->label);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (parts->font)
        TTF_CloseFont(parts->font);
    if (parts->fontsStarted)
        TTF_Quit();
    SdlSubsystems::Stop(SDL_INIT_VIDEO);
}

void SdlMessageBox::Run() {
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    Draw();
    SDL_Event event;
    // `SDL_WaitEvent` gives 0 on an error, which ends the box too.
    while (SDL_WaitEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                return;
            // Other window events, such as being uncovered, may mean that the picture was lost, so
            // all of it is painted again.
            Draw();
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_ESCAPE:
            case SDLK_SPACE: return;
            default: break;
            }
            break;
        // What counts is where the button is let go, not where it was pressed.
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && IsOnButton(event.button.x, event.button.y))
                return;
            break;
        default: break;
        }
    }
}

void SdlMessageBox::Draw() const {
    SetColour(renderer, Paper);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, parts->text, nullptr, &parts->textPlace);
    SetColour(renderer, Ink);
    SDL_RenderFillRect(renderer, &parts->button);
    // The whole button has just been filled with ink; a face inset by 3 on each side, 106 by 38,
    // leaves the rest as its outline.
    const SDL_Rect face{parts->button.x + Outline, parts->button.y + Outline, parts->button.w - 2 * Outline,
                        parts->button.h - 2 * Outline};
    SetColour(renderer, ButtonFace);
    SDL_RenderFillRect(renderer, &face);
    SDL_RenderCopy(renderer, parts->label, nullptr, &parts->labelPlace);
    SDL_RenderPresent(renderer);
}

// The right and bottom edges lie outside: with the button at x = 344, 455 hits and 456 misses.
bool SdlMessageBox::IsOnButton(int x, int y) const {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &parts->button);
}
