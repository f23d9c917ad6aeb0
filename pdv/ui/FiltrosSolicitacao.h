#pragma once

class QLineEdit;
class QWidget;

namespace db {
class Conexao;
}

namespace pdv {

// The client and product filters of the request search and report: an empty code opens the search
// when `abrePesquisa` (nothing chosen leaves the filter empty); a typed code is padded, looked up and
// named, or refused with the focus back on it.
bool FConfereClienteFiltro(QWidget *pai, db::Conexao &conexao, QLineEdit *codigo, QLineEdit *nome,
                           bool abrePesquisa = true);
bool FConfereProdutoFiltro(QWidget *pai, db::Conexao &conexao, QLineEdit *codigo, QLineEdit *descricao,
                           bool abrePesquisa = true);

} // namespace pdv
