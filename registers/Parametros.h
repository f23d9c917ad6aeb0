#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// The parameter forms are driven by descriptions: one per table, one line per column the form
// edits. Columns that other areas' dialogs write are left out of the descriptions.
namespace cadastros {

// The kinds of field are the registers' (one editor factory builds both): Texto up to `tamanho`
// characters, Marca "S"/"N", Inteiro and Valor (2 decimals) within [minimo, maximo], Data, Senha
// (stored only as a hash; left blank keeps the stored one), Impressora, BancoCarteira (characters
// 1-3 the bank, 4-11 the portfolio). A field with `valores` is one of them.
using TipoParametro = shell::TipoCampo;

struct OpcaoParametro
{
    QString valor;
    QString legenda;
};

struct CampoParametro
{
    QString rotulo;
    QString coluna;
    TipoParametro tipo = TipoParametro::Texto;
    int tamanho = 0;
    std::vector<OpcaoParametro> valores = {};
    bool numerica = false; // a list stored in an integer column
    int minimo = 0;
    int maximo = 0; // 0: no upper bound
    QString aba = {};
    bool vazioDesmarcado = false; // Marca: an unticked box is stored empty, not "N"
    // Marca: only a supervisor (a manager, or the built-in administrator) may tick it, and every
    // change leaves an audit row with the old and the new value, whatever PARACAD.UsarLog says.
    bool protegido = false;
};

struct DescricaoTabela
{
    QString tabela;
    QString titulo;
    bool porFilial = false; // one row per branch (CODEMPRESA); otherwise a single row
    std::vector<CampoParametro> campos;
};

struct DescricaoForm
{
    QString nome; // the form's Name: release key and access name
    QString titulo;
    std::vector<DescricaoTabela> tabelas;
};

// "&Gerais": PARACAD, PARAPESQ, PARAINT, PARACTB.
const DescricaoForm &descricaoParametrosGerais();
// "&Local": PARAFAT, PARATLM, PARANF and the branch's PARANFE.
const DescricaoForm &descricaoParametrosLocais();

// Values by table, then by column; a null value is SQL NULL.
using ValoresTabela = std::map<QString, db::Valor>;
using ValoresParametros = std::map<QString, ValoresTabela>;

// Load and save of a form's tables. Columns missing from an older database are skipped.
class ServicoParametros
{
public:
    ServicoParametros(db::Conexao &conexao, const DescricaoForm &descricao);

    const DescricaoForm &descricao() const { return m_descricao; }
    // The described columns the table has.
    std::vector<const CampoParametro *> camposPresentes(const DescricaoTabela &tabela) const;

    // The single rows, and the branch's row of the per-branch tables (empty values when absent).
    ValoresParametros carrega(const QString &codEmpresa) const;

    // Checks every value (ErroNegocio with the column's label), asks the release with the form's
    // Name and writes every table in one transaction, with one MOVLOG row per changed table when
    // PARACAD.UsarLog is "S". False when the release was refused: nothing is written.
    // `tambem` writes what a form keeps beside its described columns, first in the same transaction.
    // A protected switch turned on by a session's user who is no supervisor is refused
    // (ErroNegocio) before anything is asked or written.
    bool grava(const shell::Sessao &sessao, const ValoresParametros &valores, const QString &codEmpresa,
               const std::function<void(db::Conexao &)> &tambem = {});

    // The value typed for a field, checked and converted to what the column stores.
    static db::Valor converte(const CampoParametro &campo, const QString &texto);

private:
    db::Conexao &m_conexao;
    const DescricaoForm &m_descricao;
};

} // namespace cadastros
