#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Conexao;
class Resultado;
} // namespace db

namespace impressao {

// The SELECT of a product or salesperson label layout: the printed fields, the table and the
// joins their table prefixes call for.
QString PMontaComando(const QStringList &campos, bool vendedor);
// The SELECT of a client ("CLIENTE") or supplier ("FORNECE") layout, with the outer join of
// CIDADES when a field reads it.
QString PMontaComandoCliFor(const QStringList &campos, const QString &tabelaEtiqueta);
// A field moved into the printed list takes its alphabetical place.
void insereCampoOrdenado(QStringList &impressos, const QString &campo);
// The printed fields of a stored command; empty when it is not a command of that form.
QStringList camposDoComando(const QString &comando);
// True only for a command exactly as PMontaComando builds it from plain TABLE.COLUMN fields, so
// a stored text cannot smuggle other SQL into the label printing.
bool comandoEtiquetaValido(const QString &comando);
// Runs a stored command (after the check above) with :PCodEmpresa bound to the branch when it has
// it. Throws shell::ErroNegocio for a command that fails the check.
db::Resultado executaComandoEtiqueta(db::Conexao &conexao, const QString &comando, const QString &codEmpresa);

// The 12-character codification of a printed value: "0".."9", "," and "-" replaced in order.
QString FCodifica(const QString &valor, const QString &codificacao);

// One layout row.
struct LayoutEtiqueta
{
    QString codEtiq, nome, comando, mascara, rotulo;
    Decimal margemLateral, margemSuperior, largura, altura, larguraCodBarra, alturaCodBarra;
    int linha = 0, coluna = 0, fonte = 0, tamanhoTexto = 0, campoUsaCodBarra = 0, modelo = 0;
    bool usaCodBarra = false, usaRotulo = false, negritoCodBarra = false, italicoCodBarra = false;
    QString tabela = QStringLiteral("P");
};

// A new code ("001"...) from the generator, skipping codes already taken.
QString novoCodigoEtiqueta(db::Conexao &conexao);
// Stores a layout: refuses 0 rows or columns, and a command that does not run for the branch;
// nothing is stored when refused.
shell::Recusa gravaEtiqueta(db::Conexao &conexao, const LayoutEtiqueta &l, const QString &codEmpresa);
// Deletes a layout with its field rows.
void excluiEtiqueta(db::Conexao &conexao, const QString &codEtiq);
std::optional<LayoutEtiqueta> carregaEtiqueta(db::Conexao &conexao, const QString &codEtiq);

} // namespace impressao
