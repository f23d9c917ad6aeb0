#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <cstdint>
#include <functional>

class QProgressBar;
class QWidget;

// The buttons of the box "Exportar Arquivos Para Balança" and the scale set-up beside them.
namespace pdv {

// The save dialog: the file chosen, empty when cancelled.
using EscolheArquivoBalanca = std::function<QString(QWidget *pai, const QString &pasta, const QString &nome)>;
QString escolheArquivoBalanca(QWidget *pai, const QString &pasta, const QString &nome);

// The folders the dialogs start in: Corvane.ini [Balanca] PastaFilizola ("C:\Filizola") and
// PastaToledo ("C:\"); the user's home where that folder does not exist here.
QString FPastaFilizola(const shell::Sessao &sessao);
QString FPastaToledo(const shell::Sessao &sessao);

// "&Filizola": the product file, then the sector file from the same products; "&Toledo": the item
// file. Barra is the form's gauge (none: no progress shown). The main window and the form stay
// disabled while the files are written and come back whatever happens; a file not written is
// said so.
void PExportaFilizola(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao,
                      QProgressBar *barra = nullptr,
                      const EscolheArquivoBalanca &escolhe = escolheArquivoBalanca);
void PExportaToledo(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao,
                    QProgressBar *barra = nullptr,
                    const EscolheArquivoBalanca &escolhe = escolheArquivoBalanca);

// The scale makers' library files: Corvane.ini [Balanca] BibliotecaPcScale and BibliotecaToledo,
// by default kBibliotecaPcScalePadrao and kBibliotecaToledoPadrao; a relative name is taken from
// the executable's folder (FCaminhoBiblioteca).
QString FCaminhoPcScale(const shell::Sessao &sessao);
QString FCaminhoToledo(const shell::Sessao &sessao);
// The native handle of the window the libraries' own dialogs open over: the main window's, else
// Pai's window's.
std::uintptr_t FJanelaBalanca(QWidget *pai);

// "Configurar Filizola": the library's own configuration dialog; when it fails or the library
// cannot be loaded, the error naming the file.
void PConfiguraFilizola(QWidget *pai, const shell::Sessao &sessao);

} // namespace pdv
