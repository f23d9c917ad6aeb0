#pragma once

#include "shell/cadastro/Modos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace db {
class Conexao;
class Linha;
} // namespace db

// A read-only list screen (the pending batches, the invoices to transmit): the rows of one query on the
// session's branch, its columns, the actions its keys run and the refresh. Its form
// (shell::TFrmListaConsulta, shell/ui/FrmListaConsulta.h) stays in Consulta for its whole life: none of
// the mode buttons but Sair, nothing written but what its actions write through their own logic.
namespace shell {

struct ColunaListaConsulta
{
    QString titulo;
    // The query's column it shows; empty: one the form fills (what an action said of the row).
    QString campo{};
    // The widest text expected, which sizes the column; empty: the title. The last column stretches.
    QString modelo{};
    // How the row shows it; none: the column's text, trimmed.
    std::function<QString(const db::Linha &)> texto{};
};

// A button of the list, pressed by its F-key too; the form binds what it does by its name.
struct AcaoListaConsulta
{
    QString nome;    // control name
    QString legenda; // caption with its "&" shortcut, shown after "F<tecla> "
    int tecla = 0;   // F1..F12; 0: none
    // Enabled only while the list has rows (after each reading; the form may disable it meanwhile).
    bool exigeLinhas = true;
};

struct DescricaoListaConsulta
{
    QString nomeForm; // object name: keys the access level and the window state
    QString titulo;   // window caption
    // The SELECT, the session's branch bound as :PCODEMPRESA; any other value is a constant of it.
    QString consulta;
    // The query's columns that name a row: the current row is kept over a refresh by them, and the
    // notes the form leaves on it (TFrmListaConsulta::anota) while it stays listed.
    QStringList chave;
    std::vector<ColunaListaConsulta> colunas;
    std::vector<AcaoListaConsulta> acoes{};
    QString acaoEnter{}; // the action Enter (or a double click) on a row runs; empty: none
    // F<n> and a button read the list again; 0: neither.
    int teclaAtualizar = 6;
    QString legendaAtualizar = QStringLiteral("&Atualizar");
    // The status line under the list after each reading: empty, and over so many rows.
    QString textoVazio;
    std::function<QString(int linhas)> textoQuantidade{};
    int largura = 900, altura = 400; // the window's first size
};

// One row as the list shows it: its key (the key columns' texts joined by '|') and its columns' texts.
struct LinhaListaConsulta
{
    QString chave;
    QStringList textos;
};

// The rows of the list on the branch `codEmpresa`. Throws what the database throws.
std::vector<LinhaListaConsulta> FLinhasListaConsulta(db::Conexao &conexao, const DescricaoListaConsulta &d,
                                                     const QString &codEmpresa);

// What the list takes of the mode machine: only Sair, none of its F-keys, so every key is the list's own.
OpcoesMaquina FOpcoesListaConsulta();

// What is wrong in a description: an action's key the list uses twice or gives to nothing, an Enter
// action that is none of its actions, a column without title. Empty: none.
QStringList FVerificaListaConsulta(const DescricaoListaConsulta &d);

} // namespace shell
