#include "DepositoEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDateTime>

#include <algorithm>

namespace pdv {

namespace {

using shell::Recusa;

QString Q(const char *t)
{
    return QString::fromUtf8(t);
}

template <typename R> R recusa(const QString &texto, const char *campo, bool limpa = false)
{
    R r;
    r.texto = texto;
    r.campo = QString::fromLatin1(campo);
    r.limpaCampo = limpa;
    return r;
}

} // namespace

TipoLanDeposito FTipoLanDeposito(db::Conexao &conexao)
{
    TipoLanDeposito t;
    t.codigo = shell::FValorParametro(conexao, Q("PARAFAT"), Q("TIPOLANDEPOSITOPDV")).trimmed();
    if (t.codigo.isEmpty()) {
        t.texto = Q("O Tipo de Lançamento não está configurado para depósito, favor configurar na opção de "
                    "configuração do PDV.");
        return t;
    }
    const std::optional<QString> dc = cadastros::FTipoDoLancamento(conexao, t.codigo);
    if (!dc) {
        t.texto = Q("O Tipo de Lançamento que está configurado para depósito não foi encontrado, favor "
                    "configurar novamente.");
        return t;
    }
    t.dc = *dc;
    return t;
}

AberturaDeposito BtDepositoClick(db::Conexao &conexao, EstadoEncerramento &e, const FormasOrcamento &formas)
{
    e.TotalVenda = e.TotalGeral - e.Desconto + e.Acrescimo;
    e.TotalRestante = std::max(Decimal(), e.TotalVenda - e.ValorPago);
    AberturaDeposito a;
    if (const TipoLanDeposito t = FTipoLanDeposito(conexao); t.recusada()) {
        a.texto = t.texto;
        return a;
    }
    if (const shell::Recusa r = FVerificaFormaOrcamento(e.pedido, formas, AbaOrcamento::Deposito);
        r.recusada()) {
        a.texto = r.texto;
        return a;
    }
    if (e.TotalVenda <= e.ValorPago - e.TotalDeposito) {
        a.texto = Q("Valor pago maior ou igual ao total da venda!");
        return a;
    }
    a.valor = e.TotalVenda - e.ValorPago + e.TotalDeposito;
    return a;
}

CodigoDeposito CodBancoDepExit2(db::Conexao &conexao, const QString &texto, bool noOk)
{
    CodigoDeposito c;
    if (texto.trimmed().isEmpty()) {
        if (noOk)
            return recusa<CodigoDeposito>(Q("Banco não pode ficar em branco!"), "CodBancoDep", true);
        return c;
    }
    c.codigo = shell::FZeroEsquerda(texto.trimmed(), 4);
    const db::Resultado r =
        conexao.consultar(Q("SELECT NOMEBANCO FROM BANCOS WHERE CODBANCO = :B"), {{Q("B"), c.codigo}});
    if (r.vazio())
        return recusa<CodigoDeposito>(Q("Código não cadastrado!"), "CodBancoDep", true);
    c.nome = r.primeira().texto(u"NOMEBANCO").trimmed();
    return c;
}

CodigoDeposito CodAgenDepExit2(db::Conexao &conexao, const QString &banco, const QString &texto, bool noOk)
{
    CodigoDeposito c;
    if (texto.trimmed().isEmpty()) {
        if (noOk)
            return recusa<CodigoDeposito>(Q("Agência não pode ficar em branco!"), "CodAgenDep", true);
        return c;
    }
    c.codigo = shell::FZeroEsquerda(texto.trimmed(), 5);
    const db::Resultado r =
        conexao.consultar(Q("SELECT NOMEAGEN FROM AGENCIA WHERE CODAGEN = :A AND CODBANCO = :B"),
                          {{Q("A"), c.codigo}, {Q("B"), banco.trimmed()}});
    if (r.vazio())
        return recusa<CodigoDeposito>(Q("Agência não cadastrada para este banco!"), "CodAgenDep", true);
    c.nome = r.primeira().texto(u"NOMEAGEN").trimmed();
    return c;
}

std::vector<ContaDeposito> FContasDeposito(db::Conexao &conexao, const QString &filial, const QString &banco,
                                           const QString &agencia)
{
    const db::Resultado r = conexao.consultar(
        Q("SELECT CONTA, CODEMPRESA, CONTAREDU FROM CONTAS WHERE (CODEMPRESA = 'ZZ' OR CODEMPRESA = :F) AND "
          "CODBANCO = :B AND CODAGEN = :A ORDER BY CONTA, CODEMPRESA"),
        {{Q("F"), shell::FZeroEsquerda(filial.trimmed(), 2)},
         {Q("B"), banco.trimmed()},
         {Q("A"), agencia.trimmed()}});
    std::vector<ContaDeposito> contas;
    for (const db::Linha &l : r) {
        ContaDeposito c;
        c.conta = l.texto(u"CONTA").trimmed();
        c.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
        if (!l.nulo(u"CONTAREDU"))
            c.contaRedu = int(l.inteiro(u"CONTAREDU"));
        contas.push_back(c);
    }
    return contas;
}

ContaDepositoVerificada ContaDepExit2(db::Conexao &conexao, const QString &filial, const QString &banco,
                                      const QString &agencia, const QString &texto, bool noOk)
{
    ContaDepositoVerificada v;
    if (texto.trimmed().isEmpty()) {
        if (noOk)
            return recusa<ContaDepositoVerificada>(Q("Conta não pode ficar em branco!"), "ContaDep", true);
        return v;
    }
    for (const ContaDeposito &c : FContasDeposito(conexao, filial, banco, agencia))
        if (c.conta == texto.trimmed()) {
            v.conta = c;
            return v;
        }
    return recusa<ContaDepositoVerificada>(Q("Conta não cadastrada!"), "ContaDep", true);
}

Recusa ValorDepositoExit2(const Decimal &valor)
{
    if (valor > Decimal())
        return {};
    Recusa r = Recusa::de(Q("Valor do depósito deve ser maior que zero"), Q("ValorDeposito"));
    r.limpaCampo = true;
    return r;
}

Recusa NumDocExit2(const QString &texto)
{
    if (!texto.trimmed().isEmpty())
        return {};
    return Recusa::de(Q("O Número do Documento não pode ficar em branco."), Q("NumDoc"));
}

void PConfirmaDeposito(EstadoEncerramento &e, const Decimal &valor)
{
    e.DepositoInformado = true;
    e.ValorPago = e.ValorPago - e.TotalDeposito + valor;
    e.TotalDeposito = valor;
    PValorTroco(e);
}

void PCancelaDeposito(EstadoEncerramento &e)
{
    e.ValorPago -= e.TotalDeposito;
    e.TotalRestante = std::max(Decimal(), e.TotalVenda - e.ValorPago);
    e.TotalDeposito = Decimal();
    e.DepositoInformado = false;
}

PassoPagamento FPassoDeposito(const DadosDeposito &deposito)
{
    return [deposito](const ContextoPassoEncerramento &ctx) {
        db::Conexao &c = ctx.escopo.conexao();
        const TipoLanDeposito tipo = FTipoLanDeposito(c);
        if (tipo.recusada())
            throw shell::ErroNegocio(tipo.texto);
        const QString numOrd = shell::FProximoNumOrd(c);
        const QDate data = ctx.pedido.pedido.cabecalho.dataPedido.isValid()
                               ? ctx.pedido.pedido.cabecalho.dataPedido
                               : ctx.sessao.dataMovimento();
        const QString historico = deposito.historico + Q("(PDV ") + ctx.chave.codPedido + Q(")");
        c.executar(
            Q("INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, NUMDOC, "
              "DC, VALORMOV, CONCILIADO, LANCAVULSO, CODMOEDA, CTCONTAB, HISTORICO, DATAHORA, NUMDOCORIG) "
              "VALUES (:E, :B, :A, :C, :D, :N, :T, :ND, :DC, :V, 'N', 'S', '01', :CT, :H, :DH, :O)"),
            {{Q("E"), deposito.codEmpresaConta},
             {Q("B"), deposito.codBanco},
             {Q("A"), deposito.codAgen},
             {Q("C"), deposito.conta},
             {Q("D"), data},
             {Q("N"), numOrd},
             {Q("T"), tipo.codigo},
             {Q("ND"), deposito.numDoc},
             {Q("DC"), tipo.dc},
             {Q("V"), ctx.pagamento.totalDeposito},
             {Q("CT"), deposito.ctContab ? db::Valor(std::int64_t(*deposito.ctContab)) : db::Nulo},
             {Q("H"), historico},
             {Q("DH"), QDateTime::currentDateTime()},
             {Q("O"), Q("55") + shell::FZeroEsquerda(ctx.chave.codPedido, 8)}});
        if (const auto &noFim = ctx.pedido.gravacao.numeracaoNoFim; noFim && noFim->ativa())
            noFim->movimentoBancario(deposito.codEmpresaConta, deposito.codBanco, deposito.codAgen,
                                     deposito.conta, data, numOrd);
    };
}

} // namespace pdv
