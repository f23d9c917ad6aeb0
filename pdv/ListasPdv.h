#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The small lists of the PDV configuration: the users allowed to change prices, the somatória
// users, the groups exempt from the stock check, the profit-coding letters and the accounting
// accounts per number of instalments. Each is a plain value the form edits and the settings save
// writes (the label groups are pdv/GruposEtiqueta.h).
namespace pdv {

// PARAFAT.USUARIOALTPRECO: each name followed by "/".
QStringList FLeUsuariosAlteraPreco(const QString &gravado);
QString FGravaUsuariosAlteraPreco(const QStringList &usuarios);

// CADUSUA.AcessaSomatoria of one listed user (ADMIN and MESTRE are never listed).
struct UsuarioSomatoria
{
    QString usuario;
    bool acessa = false;
    bool operator==(const UsuarioSomatoria &) const = default;
};
bool FUsuarioForaDaSomatoria(const QString &usuario);

// The working copy of GRUPOSNAOVALIDAEST: a group exempt whole has one row with the subgroup
// "ZZZ", one exempt by subgroups has their rows, never both; no row twice.
class GruposIsentos
{
public:
    static constexpr const char *kGrupoInteiro = "ZZZ";
    using Linha = std::pair<QString, QString>; // group, subgroup

    // A group checked with no row gets its "ZZZ" row; unchecked loses every row of it.
    void marcaGrupo(const QString &grupo, bool marcado);
    // A subgroup checked replaces the group's "ZZZ" row; unchecked loses its row only.
    void marcaSubgrupo(const QString &grupo, const QString &subgrupo, bool marcado);
    bool grupoMarcado(const QString &grupo) const;
    bool subgrupoMarcado(const QString &grupo, const QString &subgrupo) const;
    void limpa() { m_linhas.clear(); }
    void adiciona(const QString &grupo, const QString &subgrupo);
    const std::vector<Linha> &linhas() const { return m_linhas; }
    bool operator==(const GruposIsentos &) const = default;

private:
    std::vector<Linha> m_linhas;
};

// The twelve letters that code a profit shown as text: the digits 0-9, the comma, the minus sign.
using CodificacaoLucro = std::array<QString, 12>;
CodificacaoLucro FLeCodificacaoLucro(const QString &gravado);
QString FGravaCodificacaoLucro(const CodificacaoLucro &letras);
// Every letter present and all different; the refusal's field is "CL<k>" of the letter to mend.
shell::Recusa FConfereCodificacaoLucro(const CodificacaoLucro &letras);

// An analytic account of the accounting chart (CONTACT).
struct ContaContabil
{
    qint64 contaRedu = 0;
    QString contaAnal;
    QString descricao;
    bool operator==(const ContaContabil &) const = default;
};
std::vector<ContaContabil> FContasAnaliticas(db::Conexao &conexao);
std::optional<ContaContabil> FContaAnalitica(db::Conexao &conexao, qint64 contaRedu);

// The account typed for an instalment: a number that is an analytic account.
struct ContaDigitada : shell::Recusa
{
    ContaContabil conta;
};
ContaDigitada FConfereContaDigitada(db::Conexao &conexao, const QString &texto);

// COMPCHEQUE or COMPRECEBER of the branch: one account per number of instalments.
struct ContaParcela
{
    int parcela = 0;
    ContaContabil conta;
    bool operator==(const ContaParcela &) const = default;
};
class ContasParcela
{
public:
    // Checks and appends; the refusal's field is "Parcela" or "Conta".
    shell::Recusa inclui(db::Conexao &conexao, int parcela, const QString &textoConta);
    void remove(int linha);
    void adiciona(const ContaParcela &c) { m_linhas.push_back(c); }
    const std::vector<ContaParcela> &linhas() const { return m_linhas; }
    bool operator==(const ContasParcela &) const = default;

private:
    std::vector<ContaParcela> m_linhas;
};
// The branch's rows whose account is still in the chart (a removed account does not load, so the
// next save drops it).
enum class TabelaContas
{
    Cheque,
    Receber
}; // COMPCHEQUE, COMPRECEBER
ContasParcela FCarregaContasParcela(db::Conexao &conexao, TabelaContas tabela, const QString &codEmpresa);
// Replaces the branch's rows, inside the caller's transaction.
void PGravaContasParcela(db::Conexao &conexao, TabelaContas tabela, const QString &codEmpresa,
                         const ContasParcela &contas);

// What the form's lists and look-ups offer: codes with their descriptions.
using CodigosNomes = std::vector<std::pair<QString, QString>>;
QStringList FUsuariosCadastrados(db::Conexao &conexao);
// GRUPROD by description (the exempt groups) or by code (the label groups).
CodigosNomes FGruposProduto(db::Conexao &conexao, bool porCodigo);
CodigosNomes FSubgruposProduto(db::Conexao &conexao, const QString &grupo);
// The cash accounts of PCONTAS with DC `dc` ("C" or "D") and a 7-digit code.
CodigosNomes FContasCaixa(db::Conexao &conexao, const QString &dc);
CodigosNomes FCarteiras(db::Conexao &conexao);

} // namespace pdv
