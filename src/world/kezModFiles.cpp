/*
 * Routes each mod text and image open through one place, where a single process-wide observer
 * function pointer can watch the paths. It also checks names that will become path elements and
 * logs any refusal. Setting the observer to nullptr stops notification.
 */
#include "world/kezModFiles.h"

#include "render/kezImage.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

namespace {

kezModFiles::OpenObserver s_Observer = nullptr;

void Notify(const char* path)
{
    if (s_Observer)
        s_Observer(path);
}

} // namespace

bool kezModFiles::IsSafeName(const char* name)
{
    // Only what could leave the folder is refused: "db..old" or "notes..txt" are ordinary names.
    return utilIsSafeFileName(name);
}

bool kezModFiles::CheckName(const char* what, const char* name)
{
    if (IsSafeName(name))
        return true;
    sysLog("(kezModFiles) %s refused: [%s]", what, name ? name : "");
    return false;
}

bool kezModFiles::OpenText(kezLineReader& reader, const char* path)
{
    Notify(path);
    return reader.Open(path);
}

int32_t kezModFiles::LoadImage(kezImage& image, const char* path)
{
    Notify(path);
    return image.LoadFromFile(path);
}

void kezModFiles::SetOpenObserver(OpenObserver observer)
{
    s_Observer = observer;
}
