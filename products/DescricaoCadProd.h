#pragma once

#include "products/ChecagemProduto.h"
#include "products/VerificacoesProduto.h"
#include "shell/cadastro/Cadastro.h"

#include <QString>

#include <functional>

// The fields of "Cadastro de Produtos" as a register description: control names, captions,
// widths and decimals, capitals and digit-only codes, the tab pages and the group "Outras
// Tributações", and the tables of the codes that have a list beside them. In the order Enter walks
// them, a page's marks after its inputs but for those of a frame and the output substitution boxes
// before their percentages. A field without a column only shows a figure (stock, average
// price); where a column's value lives in the model is colunasProdutoModelo() and
// colunasDetalheModelo(), the rest the form binds to the model's members.
namespace produtos {

// The pages the fields name besides those of VerificacoesProduto.h.
inline const QString PaginaIniciais = QStringLiteral("Dados &Iniciais");
inline const QString PaginaPessoais = QStringLiteral("Campos &Pessoais");
// The second miscellaneous set for one client segment, shown on demand over the main tax page.
inline const QString GrupoOutrasTributacoes = QStringLiteral("Outras Tributações");

// What the fields' checks read and correct: the model (padded codes, emptied fields), the form's
// state and parameters; the form adds its settings, mode and how it shows a text beside a field
// (the supplier's name, the group's description, the kind's list).
struct ContextoCampoProduto : shell::ContextoVerificacao
{
    ContextoCampoProduto(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m, EstadoProduto &e)
        : conexao(c), parametros(p), modelo(m), estado(e)
    {
    }
    db::Conexao &conexao;
    const ParametrosProduto &parametros;
    ProdutoModelo &modelo;
    EstadoProduto &estado;
    QString modo;                 // "I", "A"
    bool repetirRefFabric = true; // PARAFAT.RepetirRefFabric other than "N"
    bool usaECommerce = false;
    std::function<void(const QString &controle, const QString &texto)> mostra = [](const QString &,
                                                                                   const QString &) {};
};

const shell::DescricaoCadastro &descricaoCadProd();
// The described field of a control name (the key's too); null when none.
const shell::CampoCadastro *FCampoCadProd(const QString &nome);
// A figure the form only shows (the stock, the average price): no column, known by its control name.
inline bool FSoExibido(const shell::CampoCadastro &c)
{
    return !c.naTabela && c.tipo != shell::TipoCampo::Marca && c.campo == c.nome;
}

} // namespace produtos
