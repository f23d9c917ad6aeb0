#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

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

// "Configurar Filizola": the scale's own set-up needs its driver, which no workstation here has.
void PConfiguraFilizola(QWidget *pai);

} // namespace pdv
