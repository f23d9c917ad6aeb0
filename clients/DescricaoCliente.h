#pragma once

#include "clients/Verificacoes.h"
#include "shell/cadastro/Cadastro.h"

#include <QStringView>

#include <vector>

// The client register as a description: its key and its fields in screen (and Enter) order, each
// with its column, control name, caption, width, tab page, frame and whether it sits beside the
// field before. The client form builds its pages from it and maps the record's columns to its
// controls through it; the structural tests hold it against the schema.
namespace clientes {

const shell::DescricaoCadastro &descricaoCliente();

// What a client field's own check (CampoCadastro::verificaNoContexto) reads and corrects: the fields
// as the checks see them, the settings and the connection. The form makes one for each check; the
// field's value is put in `tela` before its check runs.
struct ContextoCliente : shell::ContextoVerificacao
{
    ContextoCliente(db::Conexao &c, ParametrosCliente p, TelaCliente t)
        : conexao(c), parametros(std::move(p)), tela(std::move(t))
    {
    }
    db::Conexao &conexao;
    ParametrosCliente parametros;
    TelaCliente tela;
    // What the check fills in other fields, for the form to show.
    std::vector<std::pair<QString, QString>> outrosCampos;
};

// The control name of a described field (its column when it has none of its own).
QString FNomeControle(const shell::CampoCadastro &campo);
// The described field (key included) of a column; nullptr when the register has none.
const shell::CampoCadastro *FCampoDaColuna(QStringView coluna);

// The button beside a coded field that opens its register for a missing row: its name, hint, the
// main menu's item of the register and whether F2 in the code presses it.
struct CadastroDoCodificado
{
    const char16_t *campo, *botao, *dica, *item;
    bool f2;
};
const std::vector<CadastroDoCodificado> &cadastrosDosCodificados();
// That of a coded field (by control name, any case); nullptr when it has none.
const CadastroDoCodificado *FCadastroDoCodificado(QStringView campo);

// The address for electronic invoices is kept in the client's complement (COMPCLIE), not in CLIENTE.
inline constexpr const char16_t *TabelaComplementoCliente = u"COMPCLIE";

} // namespace clientes
