#include "pdv/encerramento/CreditosEncerramento.h"

#include "orders/Pedidos.h"
#include "pdv/encerramento/ChecagensEncerramento.h"
#include "pdv/encerramento/RegistroEncerramento.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QString::fromLatin1(tabela), QString::fromLatin1(coluna))
               .trimmed()
               .toUpper() == u"S";
}

const QString kErroGravacao = QStringLiteral("Ocorreu um erro durante a gravação dos créditos:\r");

} // namespace

ParametrosCreditoEncerramento FCarregaParametrosCredito(db::Conexao &c)
{
    ParametrosCreditoEncerramento p;
    p.usarCredito = sim(c, "PARAFAT", "USARCREDITO");
    p.todasFiliais = sim(c, "PARATLM", "USARCREDITOTODASFILIAIS");
    p.geraLanTroco = sim(c, "PARAFAT", "GERALANTROCO");
    p.contaCxTroco =
        shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("CONTACXTROCO")).trimmed();
    p.geraCredChq = sim(c, "PARAFAT", "GERACREDCHQ");
    p.trocoTrocaGeraCredito =
        shell::FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("TROCOTROCAGERACREDITO"))
            .trimmed();
    return p;
}

QString FFilialCreditos(const shell::Sessao &sessao, bool todasFiliais)
{
    return todasFiliais ? QString() : sessao.CodEmpresaAtual;
}

std::vector<clientes::Credito> FAbreCreditos(db::Conexao &conexao, const shell::Sessao &sessao,
                                             bool todasFiliais, const QStringList &tiposDocumento,
                                             const QString &documentoBaixa, const QString &tipoDocumentoBaixa,
                                             const QString &tipoRegistro, const QString &codCliente,
                                             const QString &documento, bool bloqueia)
{
    clientes::FiltroCreditos f;
    f.codEmpresa = FFilialCreditos(sessao, todasFiliais);
    f.tiposDocumento = tiposDocumento;
    f.documentoBaixa = documentoBaixa;
    f.tipoDocumentoBaixa = tipoDocumentoBaixa;
    f.tipoRegistro = tipoRegistro;
    f.codCliente = codCliente;
    f.documento = documento;
    f.bloqueia = bloqueia;
    return clientes::FCreditosFiltrados(conexao, f);
}

OfertaCredito FOfertaCredito(const EstadoEncerramento &e, const Decimal &saldo)
{
    OfertaCredito o;
    o.saldo = saldo;
    o.valorVenda = e.TotalGeral - e.Desconto - e.Troco;
    o.utilizavel = std::min(saldo, o.valorVenda);
    return o;
}

QString FPerguntaCredito(const QString &codCliente, const Decimal &saldo)
{
    return QStringLiteral("O Cliente ") + codCliente + QStringLiteral(" tem um crédito de ") +
           shell::formataMascara(QStringLiteral("####0.00"), saldo) +
           QStringLiteral("\rDeseja utilizá-lo agora?");
}

void PAplicaCredito(EstadoEncerramento &e, const OfertaCredito &o)
{
    e.CreditoInformado = true;
    e.ValorVendaCredito = o.valorVenda;
    e.CreditoUtilizado = o.utilizavel;
    e.TotalVenda -= o.utilizavel;
    e.TotalGeral -= o.utilizavel;
    PValorTroco(e);
}

std::optional<OfertaCredito> PGeraCredito(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const ParametrosCreditoEncerramento &par, EstadoEncerramento &e,
                                          const QString &codCliente)
{
    if (!par.usarCredito || codCliente.trimmed().isEmpty() || e.CreditoOferecido)
        return std::nullopt;
    e.CreditoOferecido = true;
    const Decimal saldo =
        clientes::FSaldoCreditoCliente(conexao, codCliente, FFilialCreditos(sessao, par.todasFiliais));
    if (!(saldo > Decimal()))
        return std::nullopt;
    return FOfertaCredito(e, saldo);
}

std::vector<UsoCredito> FDistribuiCredito(const std::vector<Decimal> &saldos, const Decimal &s)
{
    std::vector<UsoCredito> usos;
    Decimal u;
    for (std::size_t i = 0; i < saldos.size() && u < s; ++i) {
        const Decimal a = saldos[i];
        // A row already spent (or overspent) gives nothing.
        if (a <= Decimal())
            continue;
        const Decimal x = (u + a <= s) ? a : s - u;
        usos.push_back({i, x});
        u += x;
    }
    return usos;
}

void PGravaCredito(const ContextoPassoEncerramento &k, const Decimal &creditoUtilizado, bool todasFiliais)
{
    db::Conexao &c = k.escopo.conexao();
    try {
        const auto creditos = FAbreCreditos(c, k.sessao, todasFiliais, {}, {}, {}, QStringLiteral("C"),
                                            k.chave.codCliente, {}, true);
        std::vector<Decimal> saldos;
        Decimal disponivel;
        for (const clientes::Credito &r : creditos) {
            saldos.push_back(r.valorMovimento - r.valorAproveitado);
            if (saldos.back() > Decimal())
                disponivel += saldos.back();
        }
        // What was taken off the sale must be there still: another closing may have spent it
        // after this form offered it.
        if (disponivel < creditoUtilizado)
            throw shell::ErroNegocio(
                QStringLiteral("O crédito disponível do cliente (") +
                shell::formataMascara(QStringLiteral("#,###,###,##0.00"), disponivel) +
                QStringLiteral(") é menor que o crédito utilizado na venda (") +
                shell::formataMascara(QStringLiteral("#,###,###,##0.00"), creditoUtilizado) +
                QStringLiteral(")."));
        const bool integra = FIntegraPdv(c, k.sessao);
        for (const UsoCredito &u : FDistribuiCredito(saldos, creditoUtilizado)) {
            const clientes::Credito m =
                clientes::PAproveitaCredito(c, k.sessao, creditos[u.indice], k.chave.tipoPedido,
                                            k.chave.codPedido, k.sessao.dataMovimento(), u.valor);
            if (integra) {
                clientes::PIntegraCredito(c, creditos[u.indice], QStringLiteral("A"));
                clientes::PIntegraCredito(c, m, QStringLiteral("I"));
            }
        }

        clientes::FiltroCreditos usados;
        usados.codEmpresa = k.chave.codEmpresa;
        usados.codCliente = k.chave.codCliente;
        usados.tipoRegistro = QStringLiteral("M");
        usados.tipoDocumentoBaixa = k.chave.tipoPedido;
        usados.documentoBaixa = k.chave.codPedido;
        Decimal descCredito;
        for (const clientes::Credito &m : clientes::FCreditosFiltrados(c, usados))
            descCredito += m.valorMovimento;
        pedidos::FAltera(k.escopo, pedidos::Tabela::Cabecalho,
                         {k.chave.codEmpresa, k.chave.tipoPedido, k.chave.codPedido},
                         {{QStringLiteral("DESCCREDITO"), descCredito}});
    } catch (const db::ErroDeadlock &) {
        // The closing's own retry runs it all again.
        throw;
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(kErroGravacao + e.texto());
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(kErroGravacao + e.mensagem());
    }
}

void PGeraCreditoDoDesconto(const ContextoPassoEncerramento &k)
{
    clientes::Credito cr;
    cr.codEmpresa = k.sessao.CodEmpresaAtual;
    cr.tipoDocumento = k.chave.tipoPedido;
    const QString numero = k.chave.codPedido.trimmed();
    cr.documento = numero.size() <= 8 ? shell::FZeroEsquerda(numero, 8) : numero.mid(2, 8);
    cr.codCliente = k.chave.codCliente;
    cr.dataMovimento = k.sessao.dataMovimento();
    cr.valorMovimento = k.pagamento.troco;
    cr.usuAlteracao = k.sessao.UsuarioAtual;
    const clientes::Credito g = clientes::PIncluiCreditoGerado(k.escopo.conexao(), cr);
    if (FIntegraPdv(k.escopo.conexao(), k.sessao))
        clientes::PIntegraCredito(k.escopo.conexao(), g, QStringLiteral("I"));
}

void registraCreditos(ServicoEncerramento &servico, const Decimal &creditoUtilizado, bool todasFiliais)
{
    servico.registraPasso(PassoEncerramento::Creditos,
                          [creditoUtilizado, todasFiliais](const ContextoPassoEncerramento &k) {
                              PGravaCredito(k, creditoUtilizado, todasFiliais);
                          });
    servico.registraPasso(PassoEncerramento::CreditoDoTroco, PGeraCreditoDoDesconto);
}

TrocaGeraCredito FTrocaGeraCredito(const QString &parametro)
{
    const QString p = parametro.trimmed().toUpper();
    if (p == u"S")
        return TrocaGeraCredito::Sim;
    if (p == u"X")
        return TrocaGeraCredito::Pergunta;
    return TrocaGeraCredito::Nao;
}

std::optional<DestinoTroco> PDefineDestinoTroco(const SituacaoTroco &s, std::optional<bool> respostaTroca)
{
    DestinoTroco d;
    if (!(s.troco > s.totalDinheiro))
        return d;
    const DestinoTroco caixa{s.contaTrocoValida, false};
    // PDestinoTrocoCliente: the walk-in client has no one to hold a credit.
    const DestinoTroco cliente = s.clienteNaoIdentificado ? caixa : DestinoTroco{false, true};
    if (s.chequeInformado)
        return s.geraCredChq ? cliente : caixa;
    if (s.temTroca) {
        if (s.trocaGeraCredito == TrocaGeraCredito::Pergunta && !respostaTroca)
            return std::nullopt;
        const bool credito = s.trocaGeraCredito == TrocaGeraCredito::Sim ||
                             (s.trocaGeraCredito == TrocaGeraCredito::Pergunta && *respostaTroca);
        return credito ? cliente : caixa;
    }
    if (s.convenioInformado)
        return caixa;
    if (s.depositoInformado)
        return cliente;
    return d;
}

bool FContaTrocoValida(db::Conexao &conexao, const ParametrosCreditoEncerramento &par)
{
    if (!par.geraLanTroco || par.contaCxTroco.isEmpty())
        return false;
    // PContasDev: the debit cash accounts of seven characters.
    return !conexao
                .consultar(
                    QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE DC = 'D' AND CONTACX = :C "
                                   "GROUP BY CONTACX, DESCRICAO HAVING CHAR_LENGTH(CONTACX) = 7"),
                    {{QStringLiteral("C"), par.contaCxTroco}})
                .vazio();
}

std::optional<DestinoTroco> FDestinoTrocoEncerramento(db::Conexao &conexao, const EstadoEncerramento &e,
                                                      const QString &codCliente,
                                                      std::optional<bool> respostaTroca)
{
    SituacaoTroco s;
    s.troco = e.Troco;
    s.totalDinheiro = e.TotalDinheiro;
    if (!(s.troco > s.totalDinheiro))
        return DestinoTroco{};
    const ParametrosCreditoEncerramento par = FCarregaParametrosCredito(conexao);
    s.chequeInformado = e.ChequeInformado;
    s.geraCredChq = par.geraCredChq;
    s.temTroca = e.pedido.temTroca;
    s.trocaGeraCredito = FTrocaGeraCredito(par.trocoTrocaGeraCredito);
    s.convenioInformado = e.ConvenioInformado;
    s.depositoInformado = e.DepositoInformado;
    s.clienteNaoIdentificado = FClienteNaoIdentificado(codCliente);
    s.contaTrocoValida = FContaTrocoValida(conexao, par);
    return PDefineDestinoTroco(s, respostaTroca);
}

} // namespace pdv
