#pragma once

#include "fiscal/sintegra/NotasEntrada.h"

// The freight bills of the period's entry invoices: records 70 and SAPI 88 type 04.
namespace sintegra {

enum class DirecaoCfop
{
    Entrada,  // "E": first digit below 5, or 8
    Saida,    // "S"
    EmBranco, // warned, the direction kept
    Invalida  // the first character is no digit
};
// The direction of a CFOP ("/" removed, trimmed); a blank one is warned about, naming the document.
DirecaoCfop PDefineEntradaSaida(TDMSintegra &dm, const QString &numero, const QString &cfop);

// One freight bill as the entries carry it.
struct ConhecimentoEntrada
{
    Decimal FreteConhec, ICMConhec, BaseICMConhec;
    QString NOPFreteConhec, NumeroConhec, Estado, CGCCPF, InscEst, CifFob;
    QDate Dt_Entrada;
    QString CodEmFornece, Nome, Endereco, Bairro, Fone, Fax;
    std::optional<QString> Cidade;
    QString GeraLivros, SitFreteConhec, SerieFreteConhec, EspecieConhec, CEP;
    QDate Dt_Emissao, Dt_EmissaoFrete;
    QString EstadoFornece;
};

// The freight bills of one register (freight above 0, not CIF, an operation that goes to the books),
// distinct, read on that register's own connection.
std::vector<ConhecimentoEntrada> FConhecimentosPeriodo(db::Conexao &conexao, const QString &tabela,
                                                       const shell::Sessao &sessao, const QDate &inicio,
                                                       const QDate &fim);

// Writes one register's bills.
void PGeraRegistrosConhecimentos(TDMSintegra &dm, const ContextoEntradas &contexto,
                                 const std::vector<ConhecimentoEntrada> &conhecimentos);

// Both registers' bills: the materials' on the local connection, the main one's on the main connection.
void PVerificaConhecimentos(const BancosEntrada &bancos, const shell::Sessao &sessao, TDMSintegra &dm,
                            const ContextoEntradas &contexto, const QDate &inicio, const QDate &fim);

} // namespace sintegra
