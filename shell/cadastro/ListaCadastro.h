#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The printed list of a described register: its layout (title, page width, columns, order) and
// the one routine that reads the records and lays them out for the list printer.
namespace shell {

struct ColunaLista
{
    QString campo;         // column of the register's table
    int coluna = 0;        // where the value starts, counted from 0
    QString titulo{};      // caption in the column header
    int tamanho = 0;       // characters printed; 0: up to the next column of the line (or the page edge)
    int linha = 0;         // line of the record it goes on (0, 1): also its header line
    int colunaTitulo = -1; // where the caption starts; -1: at `coluna`
    const PesquisaCampo *pesquisa = nullptr; // prints the description the code in `campo` looks up
    bool valorGravado = false;               // a listed value as stored, not its caption
};

struct ListaCadastro
{
    QString titulo{}; // empty: the form's caption in upper case
    int largura = 159;
    // Empty: the key and the fields (check boxes left out) side by side, as many as the page takes.
    std::vector<ColunaLista> colunas{};
    QStringList ordem{}; // columns of the order; empty: the key
    bool linhaEntreRegistros = false;
    bool usuarioNoCabecalho = false; // the session's user on the right of the third header line
    // Lista asks for a key: a typed one lists that key's records, none lists them all.
    bool porChave = false;
};

// The listing's columns: the layout's own, or those made from the description when it gives none.
std::vector<ColunaLista> FColunasLista(const DescricaoCadastro &d);

// Title (when the layout has one), width, column headers and one group of lines per record of
// the register, in the listing's order; with `chave`, only that key's records; with `filtros`
// (column -> value, empty values ignored), only the records equal to each. A layout that shows the
// user shows the session's.
void PMontaListaCadastro(db::Conexao &conexao, const Sessao &sessao, const DescricaoCadastro &d,
                         PedidoLista &pedido, const QString &chave = {},
                         const std::map<QString, QString> &filtros = {});

// The problems of a register's listing: none given, or a column or lookup the table lacks.
QStringList FVerificaListaCadastro(db::Conexao &conexao, const DescricaoCadastro &d);

} // namespace shell
