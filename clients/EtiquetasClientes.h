#pragma once

#include "clients/SelecaoClientes.h"
#include "printing/EtiquetasMatriciais.h"
#include "printing/ImpressaoEtiquetas.h"

#include <QString>

#include <vector>

// The selection's label mode: the label grid, the text labels of TABETQ file "1" and the items of
// a designed client layout (table "C").
namespace clientes {

struct LinhaEtiquetaCliente
{
    bool marcada = true;
    QString codCliente, nome;
    int quantidade = 1; // 0: no label
};

// One marked row per client of the selection, quantity 1.
std::vector<LinhaEtiquetaCliente> FCarregaEtiquetasClientes(db::Conexao &conexao,
                                                            const ConsultaSelecao &consulta);

// The text labels' records: each marked client's CLIENTE row as many times as its quantity, the
// postal codes as 99999-999 and each of the template's looked-up fields under its own key
// (impressao::FChaveValorTabEtq) and, when found, as "TABELA.CAMPO": the key is the
// client's field, or the field of a row an earlier item located in that table, or else of that
// table's row of the client (by CODCLIENTE); a key naming CODCIDADE (CODCIDADEENT ...) finds a
// city by CODCIDADE. Names from the template reach SQL only when the catalogue has them.
std::vector<impressao::RegistroEtiqueta>
FRegistrosEtiquetasTexto(db::Conexao &conexao, const std::vector<impressao::ItemTabEtq> &layout,
                         const std::vector<LinhaEtiquetaCliente> &linhas);

// A designed client layout ready for the label runner: one printed line per output field, a
// column whose NAOQUEBRALINHA is "S" joined to the next one with one blank (labels and masks
// applied here), the line's settings those of the column that ends it.
struct EtiquetasPersonalizadas
{
    impressao::LayoutEtiqueta layout;
    std::vector<impressao::TCampo> campos;
    std::vector<impressao::ItemEtiqueta> itens;
};
// Its command is run for each marked client with the code bound. An unknown layout, an empty
// command or missing sizes give the message and false.
bool FMontaEtiquetasPersonalizadas(db::Conexao &conexao, const QString &codEtiq,
                                   const std::vector<LinhaEtiquetaCliente> &linhas,
                                   EtiquetasPersonalizadas &saida, QString &mensagem);

} // namespace clientes
