#pragma once

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

namespace db {
class Conexao;
}

// The invoices the branch issued in the month as records 50, 51, 53, 54, 61, 61R, 88SP03, 88C/D/E and
// the refund records.
namespace sintegra {

// The settings the gathering reads once per run.
struct ConfiguracaoSaidas
{
    QString AvisarNOPErro, SomarFreteCifTotalNf, SerieSintegra, SerieSintegraD, UsarIPI;
    bool ImportacaoBase = false, ICMSFreteEstado = false, UsaNFe = false;
    // Installations whose company name begins with this text take the products under tax
    // substitution on exit at rate 0 (blank: none).
    QString InicioNomeSemAliquotaST;
    QString NomeEmpresaPrincipal;
};

// One invoice header with its operation and client, as the period's query reads it.
struct NotaSaida
{
    QString CodEmpresa, NumNf, Serie, CodCliente, Cancelado, ObsLivroFiscal, TipoFrete, NOP;
    QDate DtEmissao;
    Decimal Frete, Seguro, OutrasDespesas, TotalICMSSubstrib, BaseICM, TotalICM, TotalIPI, TotalNF,
        DescontoPerc, EncForaNF, BaseSubsTrib;
    QString GeraLivros, TpOperacao, IpiSempreBaseIcm, IcmsBaseReduzida, GeraLivroIPI, IpiIncideFrete,
        FreteIncideICMS, DevCmp, OutrasDespesasTributadas, IpiNfNaoDestaca;
    QString CGCCPF, Estado, EstadoEnt, InscEst, Nome, Endereco, Bairro, Fone, Fax, CEP, PessoaFJ, CodSegmento;
    std::optional<QString> Cidade;
    QString TipoPedidoImportado, CodPedidoImportado, Modelo, Denegada;
};

// The addressee's identity in the records: digits of the CNPJ/CPF, the registration, the state and
// the name, from the invoice's complement when there is one.
struct ParteNota
{
    QString CNPJ, Inscricao, UF, Nome;
};
ParteNota FParteNota(const NotaSaida &nota, const std::optional<ComplementoNota> &complemento);
// "2" for a denied NF-e, else the cancel mark, "N" when blank.
QString FSituacaoNota(const NotaSaida &nota);
// The series the file carries: the branch's Sintegra series for "U" and "D" when set; "U" blank
// when asked.
QString FSerieSintegra(const QString &serie, const ConfiguracaoSaidas &cfg, bool serieUEmBranco);

// One item's values for the records, worked out from the invoice, the item and its share.
struct ValoresItemSaida
{
    QString Aliquota, CFOP, CST;
    Decimal Share, Liquido, Desconto, Frete, IPI, BaseICMS, ICMS, BaseST, ValorST, Contabil, Isenta, Outras;
    Decimal BaseIPI, IsentaIPI, OutrasIPI, AliqIPI, Quantidade;
    bool Registro51 = false;
};
ValoresItemSaida FValoresItemSaida(const NotaSaida &nota, const ItemNotaSaida &item,
                                   const Decimal &totalItens, const ConfiguracaoSaidas &cfg,
                                   bool converterUnidade);
// The last item's value adjusted so that the items add up to the invoice's total, unless that
// would leave it at a cent or less.
Decimal FAjusteCentavos(const Decimal &contabil, const Decimal &somaItens, const Decimal &totalNf);

ConfiguracaoSaidas FConfiguracaoSaidas(db::Conexao &conexao, const shell::Sessao &sessao);

void PVerificaNotasSaida(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                         TDMSintegra &dm);

} // namespace sintegra
