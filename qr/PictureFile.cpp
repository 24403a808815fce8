#include "qr/PictureFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#ifdef __UNIX__
#include <sys/stat.h>
#endif

#include "qr/FileReplace.h"
#include "qr/Translation.h"

namespace tavlo {
namespace {

wxBitmapType ToolkitType(PictureKind kind) {
    switch (kind) {
        case PictureKind::Png: return wxBITMAP_TYPE_PNG;
        case PictureKind::Jpeg: return wxBITMAP_TYPE_JPEG;
        case PictureKind::Bmp: return wxBITMAP_TYPE_BMP;
        case PictureKind::Svg: break;  // not a picture the toolkit writes
    }
    return wxBITMAP_TYPE_INVALID;
}

// The mode a file created by an ordinary open() would get, so the picture is not left with the
// owner-only mode of a temporary file; an existing target keeps its own mode.
void GiveUsualMode(const wxString& temporary, const wxString& target) {
#ifdef __UNIX__
    struct stat existing;
    mode_t mode;
    if (stat(target.fn_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(temporary.fn_str(), mode);
#else
    wxUnusedVar(temporary);
    wxUnusedVar(target);
#endif
}

}  // namespace

std::optional<PictureKind> PictureKindForFilter(int filterIndex) {
    switch (filterIndex) {
        case 0: return PictureKind::Png;
        case 1: return PictureKind::Jpeg;
        case 2: return PictureKind::Bmp;
        case 3: return PictureKind::Svg;
        default: return std::nullopt;
    }
}

std::optional<PictureKind> PictureKindForName(const wxString& path) {
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "png") return PictureKind::Png;
    if (extension == "jpg" || extension == "jpeg") return PictureKind::Jpeg;
    if (extension == "bmp") return PictureKind::Bmp;
    if (extension == "svg") return PictureKind::Svg;
    return std::nullopt;
}

wxString WithoutAddedExtension(const wxString& path, PictureKind chosen) {
    const wxString added = PictureExtension(chosen);
    if (!path.Lower().EndsWith(added)) return path;
    const wxString typed = path.Left(path.length() - added.length());
    return PictureKindForName(typed) ? typed : path;
}

PictureKind PictureKindToWrite(const wxString& path, PictureKind chosen) {
    return PictureKindForName(path).value_or(chosen);
}

wxString PictureExtension(PictureKind kind) {
    switch (kind) {
        case PictureKind::Png: return ".png";
        case PictureKind::Jpeg: return ".jpg";
        case PictureKind::Bmp: return ".bmp";
        case PictureKind::Svg: return ".svg";
    }
    return wxString();
}

wxString WithDefaultExtension(const wxString& path, PictureKind chosen) {
    if (PictureKindForName(path)) return path;
    return path + PictureExtension(chosen);
}

bool WritePictureFile(const wxImage& picture, const wxString& path, PictureKind kind) {
    // Encode in memory first: a handler that fails half-way then never touches the disk.
    wxMemoryOutputStream encoded;
    {
        wxLogNull quiet;  // the handler's own complaint is replaced by one that names the file
        if (!picture.SaveFile(encoded, ToolkitType(kind))) {
            wxLogError("%s", wxString::Format(Tr(L"无法生成“%s”的图片数据，未写入任何文件。"), path));
            return false;
        }
    }
    return WriteEncodedFile(encoded.GetOutputStreamBuffer()->GetBufferStart(), encoded.GetSize(), path);
}

bool WriteEncodedFile(const void* bytes, size_t size, const wxString& path) {
    const wxFileName target(path);
    wxFile file;
    const wxString temporary =
        wxFileName::CreateTempFileName(target.GetPathWithSep() + "." + target.GetName() + "-", &file);
    if (temporary.empty()) {
        wxLogError("%s", wxString::Format(Tr(L"无法写入“%s”：无法在文件夹“%s”中创建文件。"), path, target.GetPath()));
        return false;
    }
    // A full disk shows in the write or, at the latest, in the close. No fsync: replacing by
    // rename is what keeps the old file whole, and file systems order the data before it.
    const bool written = file.Write(bytes, size) == size && file.Close();
    if (written) GiveUsualMode(temporary, path);
    if (!written || !ReplaceWithTemporary(temporary, path)) {
        wxLogError("%s", wxString::Format(Tr(L"无法写入“%s”，没有任何文件被更改。"), path));
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

}  // namespace tavlo
