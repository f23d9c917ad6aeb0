#include "ContabilidadeEncerramento.h"

#include "orders/Pedidos.h"
#include "pdv/encerramento/FinanciamentoEncerramento.h"

#include "clients/Creditos.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

namespace pdv {

namespace {

const QString kTipo = QStringLiteral("55");

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

void insereLancCtb(db::Conexao &c, const shell::Sessao &s, const LancamentoContabil &l,
                   const ChavePedido &chave, std::int64_t numeroLanc, int sequencia, std::int64_t conta,
                   const QString &dataHora, const QString &numOrd)
{
    const db::Resultado contaCt =
        c.consultar(QStringLiteral("SELECT CONTAANAL FROM CONTACT WHERE CONTAREDU = :PCONTAREDU"),
                    {{QStringLiteral("PCONTAREDU"), conta}});
    const db::Valor contaAnal = contaCt.vazio() || contaCt.primeira().nulo(u"CONTAANAL")
                                    ? db::Valor{}
                                    : db::Valor{contaCt.primeira().texto(u"CONTAANAL").left(20)};
    c.executar(
        QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, CONTAANAL, "
                       "TIPOLANC, CODDOCTO, DT_LANC, NATUREZA, VALORLANC, CODIGOHIS, USUARIO, DATAHORA, "
                       "NUMORD, HISTORICO) VALUES (:PCODEMPRESA, :PNUMEROLANC, :PSEQUENCIA, "
                       ":PCONTAREDU, :PCONTAANAL, 'D', :PCODDOCTO, :PDT_LANC, :PNATUREZA, :PVALORLANC, "
                       ":PCODIGOHIS, :PUSUARIO, :PDATAHORA, :PNUMORD, :PHISTORICO)"),
        {{QStringLiteral("PCODEMPRESA"), l.codEmpresa},
         {QStringLiteral("PNUMEROLANC"), numeroLanc},
         {QStringLiteral("PSEQUENCIA"), std::int64_t(sequencia)},
         {QStringLiteral("PCONTAREDU"), conta},
         {QStringLiteral("PCONTAANAL"), contaAnal},
         {QStringLiteral("PCODDOCTO"), kTipo + chave.codPedido},
         {QStringLiteral("PDT_LANC"), s.dataMovimento()},
         {QStringLiteral("PNATUREZA"), sequencia == 0 ? QStringLiteral("C") : QStringLiteral("D")},
         {QStringLiteral("PVALORLANC"), l.valor},
         {QStringLiteral("PCODIGOHIS"), l.codigoHis},
         {QStringLiteral("PUSUARIO"), s.UsuarioAtual},
         {QStringLiteral("PDATAHORA"), dataHora},
         {QStringLiteral("PNUMORD"), numOrd},
         {QStringLiteral("PHISTORICO"), l.historico.left(250)}});
}

void insereContabilizacaoFutura(db::Conexao &c, const shell::Sessao &s, const LancamentoContabil &l,
                                const ChavePedido &chave, const QString &numOrd)
{
    const QString sep = QStringLiteral("$%$");
    c.executar(
        QStringLiteral("INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, "
                       "CONTAREDUDEB, CONTAREDUCRED, HISTORICO, DATALANCAMENTO, VALORLANCAMENTO, USUARIO, "
                       "NUMORD, SITUACAO) VALUES (:PCODEMPRESA, '06', :PCHAVE, :PCONTAREDUDEB, "
                       ":PCONTAREDUCRED, :PHISTORICO, :PDATALANCAMENTO, :PVALORLANCAMENTO, :PUSUARIO, "
                       ":PNUMORD, '')"),
        {{QStringLiteral("PCODEMPRESA"), l.codEmpresa},
         {QStringLiteral("PCHAVE"),
          chave.codEmpresa + sep + kTipo + sep + chave.codPedido + sep + chave.codCliente + sep},
         {QStringLiteral("PCONTAREDUDEB"), l.contaDebito},
         {QStringLiteral("PCONTAREDUCRED"), l.contaCredito},
         {QStringLiteral("PHISTORICO"), l.historico.left(250)},
         {QStringLiteral("PDATALANCAMENTO"), s.dataMovimento()},
         {QStringLiteral("PVALORLANCAMENTO"), l.valor},
         {QStringLiteral("PUSUARIO"), s.UsuarioAtual},
         {QStringLiteral("PNUMORD"), numOrd}});
}

// PGravaLancamentoCtb.
void gravaLancamento(db::Conexao &c, const shell::Sessao &s, const ParametrosContabeis &par,
                     const LancamentoContabil &l, const ChavePedido &chave, const QString &numOrd)
{
    if (par.tpContabPosterior == u"1") {
        const std::int64_t numero = shell::FProximoLancamentoCtb(c);
        const QString dataHora = s.dataMovimento().toString(QStringLiteral("ddMMyy")) +
                                 QTime::currentTime().toString(QStringLiteral("hhmmss"));
        insereLancCtb(c, s, l, chave, numero, 0, l.contaCredito, dataHora, numOrd);
        insereLancCtb(c, s, l, chave, numero, 1, l.contaDebito, dataHora, numOrd);
    } else if (par.tpContabPosterior == u"2") {
        insereContabilizacaoFutura(c, s, l, chave, numOrd);
    }
}

} // namespace

DadosContabeis::DadosContabeis()
    : shell::DadosFormula(
          {{QStringLiteral("CREDITOS"), QStringLiteral("ENCEFAT"), QStringLiteral("CONVENCEFAT"),
            QStringLiteral("FINANCIAMENTO"), QStringLiteral("COMPPLANOSFINANC"),
            QStringLiteral("COMPCLIENTE"), QStringLiteral("COMPCHEQUE"), QStringLiteral("COMPRECEBER"),
            QStringLiteral("MOVIBAN"), QStringLiteral("CONTAS"), QStringLiteral("CARTCON"),
            QStringLiteral("COMPCARTCON"), QStringLiteral("PEDIDOC")},
           {},
           QStringLiteral("DadosContabeis: conjunto fora do registro: ")})
{
}

DadosContabeis PAbreDadosContabeis(db::Conexao &c, const EntradaDadosContabeis &e)
{
    DadosContabeis d;
    const ChavePedido &k = e.chave;
    clientes::FiltroCreditos f;
    f.codEmpresa = e.filial;
    f.tiposDocumento = {kTipo};
    f.tipoRegistro = QStringLiteral("C");
    f.codCliente = k.codCliente;
    f.documento = k.codPedido;
    d.define(QStringLiteral("CREDITOS"), clientes::FLinhasCreditos(c, f));
    d.define(QStringLiteral("ENCEFAT"), shell::FAbreEncefat(c, e.filial, kTipo, k.codPedido, {}));
    d.define(QStringLiteral("CONVENCEFAT"),
             c.consultar(QStringLiteral("SELECT * FROM CONVENCEFAT WHERE CODEMPRESA = :PCODEMPRESA AND "
                                        "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
                         {{QStringLiteral("PCODEMPRESA"), e.filial},
                          {QStringLiteral("PTIPOPEDIDO"), kTipo},
                          {QStringLiteral("PCODPEDIDO"), k.codPedido}}));
    d.define(QStringLiteral("PEDIDOC"), shell::FAbrePedidoC(c, e.filial, kTipo, k.codPedido, {}));
    const db::Resultado financiamento = FAbreFinanciamento(c, e.filial, kTipo, k.codPedido);
    d.define(QStringLiteral("FINANCIAMENTO"), financiamento);
    if (!financiamento.vazio()) {
        // The plan's account by the payment form the row was written with.
        const db::Linha &f = financiamento.primeira();
        const QString descricao = f.texto(u"DESCFORMAPGTO").trimmed();
        const QString forma = descricao == u"Carnet"              ? QStringLiteral("01")
                              : descricao == u"Cheque_Pre_Datado" ? QStringLiteral("02")
                              : descricao == u"Cartao"            ? QStringLiteral("03")
                                                                  : QString();
        d.define(QStringLiteral("COMPPLANOSFINANC"),
                 c.consultar(
                     QStringLiteral("SELECT * FROM COMPPLANOSFINANC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                    "CODFINANCEIRA = :PCODFINANCEIRA AND CODFORMAPGTO = :PCODFORMAPGTO AND "
                                    "CODPLANO = :PCODPLANO"),
                     {{QStringLiteral("PCODEMPRESA"), e.codEmpresa},
                      {QStringLiteral("PCODFINANCEIRA"), f.texto(u"CODFINANCEIRA").trimmed()},
                      {QStringLiteral("PCODFORMAPGTO"), forma},
                      {QStringLiteral("PCODPLANO"), f.texto(u"CODPLANO").trimmed()}}));
    }
    d.define(QStringLiteral("COMPCLIENTE"),
             c.consultar(QStringLiteral("SELECT * FROM COMPCLIENTE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                        "CODCLIENTE = :PCODCLIENTE"),
                         {{QStringLiteral("PCODEMPRESA"), e.codEmpresa},
                          {QStringLiteral("PCODCLIENTE"), k.codCliente}}));
    d.define(QStringLiteral("COMPCHEQUE"),
             c.consultar(QStringLiteral("SELECT * FROM COMPCHEQUE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                        "PARCELA = :PPARCELA"),
                         {{QStringLiteral("PCODEMPRESA"), e.codEmpresa},
                          {QStringLiteral("PPARCELA"), std::int64_t(e.chequesPreDatados)}}));
    std::int64_t parcela = cadastros::FUltimoPrazoCondicao(c, e.codPrazo);
    if (parcela <= 0)
        parcela = 1;
    if (e.ultimaParcela > 0)
        parcela = e.ultimaParcela;
    d.define(
        QStringLiteral("COMPRECEBER"),
        c.consultar(QStringLiteral("SELECT * FROM COMPRECEBER WHERE CODEMPRESA = :PCODEMPRESA AND "
                                   "PARCELA = :PPARCELA"),
                    {{QStringLiteral("PCODEMPRESA"), e.codEmpresa}, {QStringLiteral("PPARCELA"), parcela}}));
    const db::Resultado moviBan =
        c.consultar(QStringLiteral("SELECT * FROM MOVIBAN WHERE NUMDOCORIG = :POrigem"),
                    {{QStringLiteral("POrigem"), kTipo + k.codPedido}});
    d.define(QStringLiteral("MOVIBAN"), moviBan);
    // The bank account the sale's deposit went to.
    if (!moviBan.vazio()) {
        const db::Linha &m = moviBan.primeira();
        d.define(QStringLiteral("CONTAS"),
                 c.consultar(QStringLiteral("SELECT * FROM CONTAS WHERE CODBANCO = :PCODBANCO AND "
                                            "CODAGEN = :PCODAGEN AND CONTA = :PCONTA"),
                             {{QStringLiteral("PCODBANCO"), m.texto(u"CODBANCO")},
                              {QStringLiteral("PCODAGEN"), m.texto(u"CODAGEN")},
                              {QStringLiteral("PCONTA"), m.texto(u"CONTA")}}));
    }
    return d;
}

QString FPreencheHistorico(const QString &texto, const QStringList &formulas,
                           const std::function<QString(const QString &)> &avalia)
{
    const QStringList marcadores = FMarcadoresHistorico(texto);
    QString r = texto;
    for (int i = 0; i < marcadores.size() && i < formulas.size(); ++i)
        r.replace(marcadores[i], avalia(formulas[i]));
    return r;
}

bool FExtraiDadosContabeis(db::Conexao &c, const db::Linha &item, const DadosContabeis &dados,
                           const ParametrosContabeis &par, const shell::Respostas *escolhas,
                           LancamentoContabil &l, std::vector<shell::Aviso> &avisos)
{
    const shell::IdentificadorFormula identificador = dados.identificador();
    try {
        const QString valor = shell::FCalculaFormula(item.texto(u"FORMULA"), identificador);
        const std::optional<Decimal> numero = Decimal::deTexto(valor);
        if (!numero)
            throw shell::ErroNegocio(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
        l.valor = *numero;
    } catch (const shell::ErroNegocio &e) {
        avisos.push_back(
            {shell::TipoMensagem::Aviso,
             QStringLiteral(
                 "Não irá realizar integração Contábil para este documento!\rMotivo: Não conseguiu "
                 "calcular o Valor do Lançamento Contábil (") +
                 e.texto() + QStringLiteral(").") + QStringLiteral("\r") +
                 QStringLiteral(
                     "Favor verificar a validade dessa Fórmula no cadastro de Tipo de Operações.")});
        return false;
    }
    if (l.valor.zero())
        return true;

    QStringList formulas;
    for (int i = 1;; ++i) {
        const QString coluna = QStringLiteral("FORMULAHISTPD%1").arg(i);
        if (!item.temColuna(coluna))
            break;
        QString f = item.texto(coluna);
        if (f.trimmed().isEmpty())
            continue;
        formulas << f.remove(QStringLiteral("TAB_"), Qt::CaseInsensitive);
    }
    l.codigoHis = shell::FZeroEsquerda(item.texto(u"CODIGOHIS").trimmed(), 5);
    const QString descricao = cadastros::FDescricaoHistoricoCtb(c, l.codigoHis);
    l.historico =
        descricao.isEmpty() ? descricao : FPreencheHistorico(descricao, formulas, [&](const QString &f) {
            return shell::FCalculaFormula(f, identificador);
        });

    const bool imediato = par.tpContabPosterior == u"1";
    std::vector<shell::Aviso> contas;
    const bool resolvidas =
        shell::FValidaContasLancamento(c, item, dados.campoDoForm(), l.codEmpresa, par.contasPorFilial,
                                       imediato, l.contaCredito, l.contaDebito, contas, escolhas);
    avisos.insert(avisos.end(), contas.begin(), contas.end());
    // A deferred entry without its accounts would post to account 0 later: refused like an
    // immediate one.
    if (!resolvidas && (imediato || par.tpContabPosterior == u"2")) {
        avisos.push_back({shell::TipoMensagem::Aviso, kMsgContaContabilNaoEncontrada});
        return false;
    }
    return true;
}

void PIntegraContabilidade(const ContextoPassoEncerramento &k, int ultimaParcela)
{
    db::Conexao &c = k.escopo.conexao();
    const shell::Sessao &s = k.sessao;
    const CabecalhoPedido &h = k.pedido.pedido.cabecalho;
    const auto oper = cadastros::FOperacaoCadastrada(c, h.codOper);
    if (!oper || oper->geraCtb.toUpper() != u"S")
        return;
    const QString filial = filialAtual(s);
    const QDate data = s.dataMovimento();
    if (const shell::Recusa r = shell::FDataNoPeriodoContabil(c, filial, data, kMsgForaPeriodoContabil);
        r.recusada()) {
        k.avisos.push_back({r.tipo, r.texto, r.titulo});
        return;
    }

    ParametrosContabeis par;
    par.contasPorFilial =
        shell::FValorParametro(c, QStringLiteral("PARACTB"), QStringLiteral("CONTASPORFILIAL")).toUpper() ==
        u"S";
    const db::ListaParametros chaveOper = {{QStringLiteral("PCodEmpresa"), filial},
                                           {QStringLiteral("PCodOper"), oper->codigo}};
    const db::Resultado cabecalho = c.consultar(
        QStringLiteral("SELECT * FROM INTCONTABILC WHERE CODEMPRESA = :PCodEmpresa AND CODOPER = :PCodOper"),
        chaveOper);
    if (!cabecalho.vazio())
        par.tpContabPosterior = cabecalho.primeira().texto(u"TPCONTABPOSTERIOR").trimmed();
    const db::Resultado itens = c.consultar(
        QStringLiteral("SELECT * FROM INTCONTABILI WHERE CODEMPRESA = :PCodEmpresa AND CODOPER = :PCodOper"),
        chaveOper);
    // This sale's own number: the last one drawn belongs to another movement.
    const QString numOrd = shell::FProximoNumOrd(c);

    EntradaDadosContabeis base;
    base.filial = filial;
    base.chave = k.chave;
    base.codPrazo = h.codPrazo;
    base.chequesPreDatados = FChequesPreDatados(k.pagamento.cheques, data);
    base.ultimaParcela = ultimaParcela;
    for (const db::Linha &item : itens) {
        const QString empresaItem = item.texto(u"CODEMPRESAINTCTB").trimmed();
        base.codEmpresa = empresaItem.isEmpty() ? filial : empresaItem;
        DadosContabeis dados = PAbreDadosContabeis(c, base);
        const auto lanca = [&] {
            LancamentoContabil l;
            l.codEmpresa = base.codEmpresa;
            std::vector<shell::Aviso> avisos;
            if (!FExtraiDadosContabeis(c, item, dados, par, k.respostas, l, avisos))
                throw ErroEncerramentoComAvisos(kMsgFalhaExtracaoContabil, std::move(avisos));
            if (l.valor > Decimal())
                gravaLancamento(c, s, par, l, k.chave, numOrd);
        };
        if (!item.texto(u"FORMULA").toUpper().contains(u"TAB_CONVENCEFAT")) {
            lanca();
            continue;
        }
        const db::Resultado convenios =
            c.consultar(QStringLiteral("SELECT * FROM CONVENCEFAT WHERE CODEMPRESA = :PCODEMPRESA AND "
                                       "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
                        {{QStringLiteral("PCODEMPRESA"), filial},
                         {QStringLiteral("PTIPOPEDIDO"), kTipo},
                         {QStringLiteral("PCODPEDIDO"), k.chave.codPedido}});
        for (const db::Linha &convenio : convenios) {
            const QString codigo = convenio.texto(u"CONVENIO");
            dados.defineLinha(QStringLiteral("CONVENCEFAT"), convenio);
            dados.define(
                QStringLiteral("COMPCARTCON"),
                c.consultar(QStringLiteral("SELECT * FROM COMPCARTCON WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND CODCARTCON = :PCODCARTCON"),
                            {{QStringLiteral("PCODEMPRESA"), base.codEmpresa},
                             {QStringLiteral("PCODCARTCON"), codigo}}));
            dados.define(QStringLiteral("CARTCON"),
                         c.consultar(QStringLiteral(" SELECT * FROM CartCon WHERE Codigo = :PCodigo "),
                                     {{QStringLiteral("PCodigo"), codigo}}));
            lanca();
            dados.remove(QStringLiteral("CARTCON"));
        }
    }

    try {
        pedidos::FAltera(k.escopo, pedidos::Tabela::Cabecalho, {filial, kTipo, k.chave.codPedido},
                         {{QStringLiteral("NUMORDCTB"), numOrd}},
                         {{QStringLiteral("CODCLIENTE"), k.chave.codCliente}});
    } catch (const db::ErroDeadlock &) {
        throw; // the closing runs again whole
    } catch (const db::ErroBanco &) {
        throw shell::ErroNegocio(kMsgFalhaNumOrdCtb);
    }
}

int FChequesPreDatados(const std::vector<ChequeEncerramento> &cheques, const QDate &dataMovimento)
{
    int n = 0;
    int lidos = 0;
    for (const ChequeEncerramento &ch : cheques) {
        if (++lidos > 100 || (ch.NumCheque.trimmed().isEmpty() && ch.Dt_Entrada.trimmed().isEmpty()))
            break;
        if (ch.substituido())
            continue;
        const QDate entrada = QDate::fromString(ch.Dt_Entrada.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (entrada.isValid() && entrada > dataMovimento)
            ++n;
    }
    return n;
}

int FUltimaParcelaComValor(const EstadoEncerramento &estado)
{
    int ultima = 0;
    int posicao = 0;
    for (const ParcelaEncerramento &p : estado.ArrayParcelas) {
        if (++posicao > 24)
            break;
        if (p.Valor > Decimal())
            ultima = posicao;
    }
    return ultima;
}

void registraContabilidade(ServicoEncerramento &servico, const EstadoEncerramento &estado)
{
    servico.registraPasso(PassoEncerramento::Contabilidade, [&estado](const ContextoPassoEncerramento &k) {
        PIntegraContabilidade(k, FUltimaParcelaComValor(estado));
    });
}

} // namespace pdv
