#include "pdv/encerramento/PassosEncerramento.h"

#include "pdv/PermissoesPedido.h"
#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/ContabilidadeEncerramento.h"
#include "pdv/encerramento/ConvenioEncerramento.h"
#include "pdv/encerramento/CreditosEncerramento.h"
#include "pdv/encerramento/DepositoEncerramento.h"
#include "pdv/encerramento/FinanciamentoEncerramento.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/TrocaEncerramento.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(coluna);
    return shell::FExisteCampo(c, t, k) ? shell::FValorParametro(c, t, k).trimmed() : QString();
}

// The receivables tab as OK found it, and the sale type the order screen holds.
void registraReceber(ServicoEncerramento &servico, db::Conexao &conexao, const shell::Sessao &sessao,
                     const EstadoEncerramento &estado, const CamposEncerramento &campos,
                     const DadosEncerramento &dados)
{
    const QString tpDoc = parametro(conexao, "PARAFAT", "TPDOCPDVN");
    CondicaoReceberTab t;
    t.tipoDocto = tpDoc.isEmpty() ? campos.tipoDocto : tpDoc;
    t.codCliente = campos.codCliente;
    t.codPrazo = campos.codPrazo;
    t.contaCxa = campos.contaCxa;
    t.codPedidoCampo = dados.chave.codPedido;
    t.valorRec = estado.TotalReceber;
    ContextoReceber c;
    c.codTVenda = dados.pedido.cabecalho.codTVenda;
    c.tipoVendaVisivel = !c.codTVenda.trimmed().isEmpty();
    PRegistraReceber(
        servico, sessao, estado, [t] { return t; }, [&conexao, c] { return FTipoVendaAVista(conexao, c); });
}

} // namespace

VerificacaoPagamento FVerificacaoLimiteValor(const RespostasEncerramento &respostas)
{
    return [&respostas](db::Conexao &c, const PagamentoEncerramento &p,
                        const PedidoAEncerrar &) -> shell::Recusa {
        ParametrosCabecalho par;
        par.vlrMaximoPdv = Decimal::deTexto(shell::FValorParametro(c, QStringLiteral("PARAFAT"),
                                                                   QStringLiteral("VLRMAXIMOPDV"))
                                                .trimmed())
                               .value_or(Decimal());
        // What is left owed is weighed; the part paid at once is not.
        const shell::Recusa r = FChecaLimiteValor(par, p.totalChPreDatado + p.totalReceber);
        if (r.aceita())
            return r;
        if (respostas.respostas.pergunta(r.texto) && respostas.liberacao &&
            respostas.liberacao(kMotivoLimiteValor))
            return {};
        return shell::Recusa::semTexto({});
    };
}

void montaPassosEncerramento(ServicoEncerramento &servico, db::Conexao &conexao, const shell::Sessao &sessao,
                             const EstadoEncerramento &estado, const CamposEncerramento &campos,
                             const DadosEncerramento &dados, const RespostasEncerramento &respostas,
                             const DialogosEncerramento &dialogos)
{
    // Before the transaction: the cash-sale type and the instalment's minimum (with the receivables'
    // writers, ParcelasPdv and Receber), then the maximum sale value and the client's payment forms.
    registraReceber(servico, conexao, sessao, estado, campos, dados);
    servico.registraVerificacao(VerificacaoEncerramento::LimiteValor, FVerificacaoLimiteValor(respostas));
    servico.registraVerificacao(VerificacaoEncerramento::FormasPagamento,
                                FVerificacaoFormasPagamento(dialogos.liberaFormaPagamento));

    // Inside the transaction, in the order it reaches them (a registrar's later places after ";").
    registraCheques(servico);   // Cheques; ConfereCheques
    registraConvenios(servico); // Convenios
    servico.registraPasso(PassoEncerramento::Deposito, FPassoDeposito(campos.deposito));
    registraFinanciamento(servico); // Financiamento
    registraTroca(servico);         // ConfereEstoque; Troca
    registraCreditos(servico, estado.CreditoUtilizado, FCarregaParametrosCredito(conexao).todasFiliais);
    registraContabilidade(servico, estado);

    // After the commit.
    if (dialogos.imprime)
        servico.registraImpressao(dialogos.imprime);
}

} // namespace pdv
