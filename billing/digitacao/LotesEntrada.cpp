#include "LotesEntrada.h"

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/SqlPedido.h"
#include "billing/regras/LeiturasEntrada.h"
#include "products/Produto.h"
#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

db::Valor dataOuNulo(const QDate &d)
{
    db::Valor v;
    if (d.isValid())
        v = d;
    return v;
}

QString descricaoDe(db::Conexao &c, const QString &codProd)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(c, codProd);
    return p ? p->descricao.trimmed() : QString();
}

} // namespace

bool FItemControlaLote(bool controleLote, bool baixarLoteNaVenda, bool produtoControlaLote, bool atualEst)
{
    return controleLote && baixarLoteNaVenda && produtoControlaLote && atualEst;
}

ResultadoPreenchimento FPreencheLoteAuto(db::Conexao &c, const PreenchimentoLote &p)
{
    ResultadoPreenchimento r;
    const db::Resultado todos = c.consultar(S("SELECT COUNT(CODLOTE) AS QR, SUM(QUANTIDADE - "
                                              "COALESCE(QTDEBAIXADA, 0)) AS QD FROM LOTES WHERE CODPROD = "
                                              ":P"),
                                            {{S("P"), p.codProd}});
    const int qr = todos.vazio() ? 0 : int(todos.primeira().inteiro(u"QR"));
    const Decimal qd = todos.vazio() ? Decimal() : todos.primeira().decimal(u"QD");
    const bool avisa = p.atualEst && p.avisaNaoExisteLote != 2;
    const auto recusaOuAvisa = [&](const QString &texto) {
        if (p.avisaNaoExisteLote == 0) {
            r.texto = texto;
            r.campo = S("Quantidade");
            r.limpaCampo = true;
            return true;
        }
        r.avisa(texto);
        return false;
    };
    if (qr == 0 && avisa &&
        recusaOuAvisa(
            S("Atenção!\rO sistema está configurado para baixar os lotes automaticamente, \rmas não há "
              "estoque para os lotes deste produto.")))
        return r;
    if (p.quantidade > qd && avisa &&
        recusaOuAvisa(
            S("Atenção!\rA quantidade lançada para o produto é superior a quantidade em estoque\rdos "
              "lotes deste produto.\rQuantidade em lotes: ") +
            shell::FFormataNumero(p.mascQuant, qd).trimmed() + S(".")))
        return r;
    for (const db::Linha &l :
         c.consultar(S("SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE) - "
                       "SUM(COALESCE(QTDEBAIXADA, 0)) AS "
                       "QUANTIDADE FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P GROUP BY CODLOTE, "
                       "DT_FABRICACAO, "
                       "DT_VALIDADE HAVING SUM(QUANTIDADE) - SUM(COALESCE(QTDEBAIXADA, 0)) > 0"),
                     {{S("E"), p.codEmpresa}, {S("P"), p.codProd}})) {
        LinhaLoteTmp t;
        t.codEmpresa = p.codEmpresa;
        t.tipoMov = p.tipoMov;
        t.documento = p.codPedido;
        t.doctoOrig = p.codPedido;
        t.codProd = p.codProd;
        t.codLote = l.texto(u"CODLOTE").trimmed();
        t.quantidade = l.decimal(u"QUANTIDADE");
        t.dtFabricacao = l.data(u"DT_FABRICACAO");
        t.dtValidade = l.data(u"DT_VALIDADE");
        r.lotes.push_back(t);
    }
    std::stable_sort(r.lotes.begin(), r.lotes.end(), [](const LinhaLoteTmp &a, const LinhaLoteTmp &b) {
        return std::tie(a.dtValidade, a.codLote, a.doctoOrig) <
               std::tie(b.dtValidade, b.codLote, b.doctoOrig);
    });
    return r;
}

AberturaLote FAberturaLote(db::Conexao &c, const BotaoLote &b)
{
    AberturaLote a;
    if (b.tpOperacaoA && b.codFornecCliente.trimmed().isEmpty()) {
        a.texto =
            S("Para cadastrar lotes com esta operação, o cliente do pedido deve estar relacionado com um "
              "fornecedor!");
        a.titulo = S("Aviso");
        return a;
    }
    if (b.consignacao) {
        a.janela = JanelaLote::Consignacao;
        return a;
    }
    if (b.confLoteSaida == 0 && !b.tpOperacaoA) {
        ResultadoPreenchimento p = FPreencheLoteAuto(c, b.preenchimento);
        a.avisos = p.avisos;
        if (p.recusada()) {
            static_cast<shell::Recusa &>(a) = p;
            a.campo = S("Quantidade");
            return a;
        }
        a.oferecidos = std::move(p.lotes);
        a.preencheu = true;
    }
    if (b.preenchimento.quantidade.sinal() <= 0) {
        a.texto =
            S("Para cadastrar lotes com esta operação, você deve informar a quantidade total de produtos.");
        a.titulo = S("Aviso");
        a.campo = S("Quantidade");
        return a;
    }
    a.janela = JanelaLote::LancamentoLote;
    return a;
}

std::vector<LinhaLoteTmp> PMostraLotes(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                                       const QString &codPedido, const QString &codProd)
{
    std::vector<LinhaLoteTmp> v;
    for (const db::Linha &l : c.consultar(S("SELECT * FROM MVLOTES WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "TIPOMOV = :PTIPOMOV AND DOCUMENTO = "
                                            ":PDOCUMENTO AND CODPROD = :PCODPROD ORDER BY CODLOTE"),
                                          {{S("PCODEMPRESA"), codEmpresa},
                                           {S("PTIPOMOV"), tipoMov},
                                           {S("PDOCUMENTO"), codPedido},
                                           {S("PCODPROD"), codProd}})) {
        LinhaLoteTmp t;
        t.codEmpresa = l.texto(u"CODEMPRESA");
        t.tipoMov = l.texto(u"TIPOMOV");
        t.documento = l.texto(u"DOCUMENTO").trimmed();
        t.codProd = l.texto(u"CODPROD");
        t.codLote = l.texto(u"CODLOTE").trimmed();
        t.quantidade = l.decimal(u"QUANTIDADE");
        t.dtFabricacao = l.data(u"DT_FABRICACAO");
        t.dtValidade = l.data(u"DT_VALIDADE");
        t.codFornec = l.texto(u"CODFORNEC");
        t.doctoOrig = l.texto(u"DOCTOORIG");
        v.push_back(t);
    }
    return v;
}

shell::Recusa FVerificaLote(const std::vector<LinhaLoteTmp> &lotes, const Decimal &quantidade)
{
    if (lotes.empty())
        return shell::Recusa::de(S("O lote do produto não foi informado!"), S("btLote"),
                                 shell::TipoMensagem::Informacao);
    Decimal soma;
    for (const LinhaLoteTmp &l : lotes)
        soma += l.quantidade;
    if (soma != quantidade)
        return shell::Recusa::de(S("A quantidade do item não confere com quantidade total do lote!"),
                                 S("btLote"), shell::TipoMensagem::Informacao);
    return {};
}

std::vector<LinhaLoteTmp> PAgrupaLotes(const std::vector<LinhaLoteTmp> &lotes)
{
    std::vector<LinhaLoteTmp> v;
    for (const LinhaLoteTmp &l : lotes) {
        const auto chave = [](const LinhaLoteTmp &x) {
            return std::make_tuple(x.codEmpresa.trimmed(), x.tipoMov.trimmed(), x.documento.trimmed(),
                                   x.codProd.trimmed(), x.codLote.trimmed(), x.doctoOrig.trimmed());
        };
        auto it =
            std::find_if(v.begin(), v.end(), [&](const LinhaLoteTmp &x) { return chave(x) == chave(l); });
        if (it != v.end()) {
            it->quantidade += l.quantidade;
            continue;
        }
        LinhaLoteTmp t = l;
        for (QString *s :
             {&t.codEmpresa, &t.tipoMov, &t.documento, &t.codProd, &t.codLote, &t.codFornec, &t.doctoOrig})
            *s = s->trimmed();
        v.push_back(t);
    }
    return v;
}

void PExcluiLotes(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov, const QString &codPedido,
                  const QString &codProd)
{
    db::executarSemContagem(
        c,
        S("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D AND CODPROD = :P"),
        {{S("E"), codEmpresa}, {S("T"), tipoMov}, {S("D"), codPedido}, {S("P"), codProd}});
}

void PGravaLotes(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov, const QString &codPedido,
                 const QString &codProd, const std::vector<LinhaLoteTmp> &lotes)
{
    PExcluiLotes(c, codEmpresa, tipoMov, codPedido, codProd);
    for (const LinhaLoteTmp &l : PAgrupaLotes(lotes))
        db::executarSemContagem(
            c,
            S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
              "DT_FABRICACAO, DT_VALIDADE, CODFORNEC, DOCTOORIG) VALUES (:E, :T, :D, :P, :L, :Q, :F, :V, "
              ":CF, :O)"),
            {{S("E"), codEmpresa},
             {S("T"), tipoMov},
             {S("D"), codPedido},
             {S("P"), codProd},
             {S("L"), l.codLote},
             {S("Q"), l.quantidade},
             {S("F"), dataOuNulo(l.dtFabricacao)},
             {S("V"), dataOuNulo(l.dtValidade)},
             {S("CF"), l.codFornec},
             {S("O"), l.doctoOrig}});
}

bool FLocConsig(db::Conexao &c, const PedidoLotes &p, const QString &codProd)
{
    return !PMostraLotes(c, p.codEmpresa, p.tipoMov, p.codPedido, codProd).empty();
}

shell::Recusa FVerificaLotePedidoI(db::Conexao &c, const PedidoLotes &p, const QString &codProd,
                                   const Decimal &quantidade, const SenhaLote &senha)
{
    if (p.soListagem)
        return {};
    const std::vector<LinhaLoteTmp> lotes = PMostraLotes(c, p.codEmpresa, p.tipoMov, p.codPedido, codProd);
    if (lotes.empty())
        return shell::Recusa::de(S("O lote do produto ") + codProd + S(" não foi digitado!"), {},
                                 shell::TipoMensagem::Informacao);
    Decimal soma;
    std::map<QString, Decimal> porLote;
    for (const LinhaLoteTmp &l : lotes) {
        soma += l.quantidade;
        porLote[l.codLote] += l.quantidade;
    }
    if (soma != quantidade)
        return shell::Recusa::de(S("A quantidade total do lote do produto ") + codProd +
                                     S(" não confere com a quantidade do item do pedido!"),
                                 {}, shell::TipoMensagem::Informacao);
    const QString acao = p.acaoSemEstoque.trimmed();
    if (acao != QLatin1String("A") && acao != QLatin1String("B") && acao != QLatin1String("S"))
        return {};
    // Each lot against its own stock, so that the message names the lot that is short.
    for (const auto &[codLote, q] : porLote) {
        const Decimal saldo = FSaldoLote(c, p.codEmpresa, codProd, codLote);
        if (shell::FArredonda(2, q) <= shell::FArredonda(2, saldo))
            continue;
        const QString texto = S("O Estoque do lote ") + codLote + S(" para o Produto ") + codProd + S(" - ") +
                              descricaoDe(c, codProd) + S(" não é suficiente para compor a Nota Fiscal.");
        if (acao == QLatin1String("A")) {
            shell::Recusa r;
            r.avisa(texto, shell::TipoMensagem::Informacao);
            return r;
        }
        if (acao == QLatin1String("B"))
            return shell::Recusa::de(texto + S("\rA Nota Fiscal não poderá ser Faturada."), {},
                                     shell::TipoMensagem::Informacao);
        if (senha && FSenhaAutorizEntrada(c, *senha))
            return {};
        return shell::Recusa::de(texto + S("\rInforme a senha para que a Nota Fiscal possa ser faturada."),
                                 kCampoSenhaLiberacao, shell::TipoMensagem::Informacao);
    }
    return {};
}

shell::Recusa FVerificaLotePedidoC(db::Conexao &c, const PedidoLotes &p, const SenhaLote &senha)
{
    if (!p.atualEst || p.tpOperacaoA)
        return {};
    shell::Recusa total;
    for (const db::Linha &l :
         FMontaSqlPedidoI(p.codEmpresa, kTipoPedidoNF, p.codPedido, p.codCliente).roda(c)) {
        const QString codProd = l.texto(u"CODPROD");
        const std::optional<produtos::Produto> prod = produtos::FLeProduto(c, codProd);
        if (!prod || prod->controleLote != QLatin1String("S") || !p.baixarLoteNaVenda)
            continue;
        if (p.consignacao && !FLocConsig(c, p, codProd))
            return shell::Recusa::de(
                       S("Esta nota fiscal faz parte de uma consignação e foi cancelada, \rcomo o "
                         "produto \"") +
                       codProd + S("\" tem lote é necessario informá-los novamente!"))
                .comTitulo(S("Atenção"));
        shell::Recusa r = FVerificaLotePedidoI(c, p, codProd, l.decimal(u"QUANTIDADE"), senha);
        total.avisos.insert(total.avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r.recusada()) {
            r.avisos = total.avisos;
            return r;
        }
    }
    return total;
}

void PGravaLoteMovBaixa(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                        const QString &codPedido, const QString &codProd, const QString &codCliente,
                        const QDate &dataPedido, bool saidaConsignacao)
{
    db::executarSemContagem(
        c,
        S("DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D AND CODPROD = "
          ":P"),
        {{S("E"), codEmpresa}, {S("T"), tipoMov}, {S("D"), codPedido}, {S("P"), codProd}});
    // One exit per lot (the table's key): the origins of one lot are added together.
    for (const db::Linha &l : c.consultar(
             S("SELECT CODLOTE, MIN(DOCTOORIG) AS DOCTOORIG, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES "
               "WHERE "
               "CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO AND CODPROD = "
               ":PCODPROD GROUP BY CODLOTE"),
             {{S("PCODEMPRESA"), codEmpresa},
              {S("PTIPOMOV"), tipoMov},
              {S("PDOCUMENTO"), codPedido},
              {S("PCODPROD"), codProd}})) {
        const Decimal q = l.decimal(u"QUANTIDADE");
        db::Valor enviada;
        if (saidaConsignacao)
            enviada = q;
        db::executarSemContagem(
            c,
            S("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, DOCTOORIG, "
              "CODCLIENTE, QUANTIDADE, QUANTENVIADACONS, DT_MOVIMENTO) VALUES (:E, :T, :D, :P, :L, :O, :C, "
              ":Q, :QE, :DT)"),
            {{S("E"), codEmpresa},
             {S("T"), tipoMov},
             {S("D"), codPedido},
             {S("P"), codProd},
             {S("L"), l.texto(u"CODLOTE")},
             {S("O"), l.texto(u"DOCTOORIG")},
             {S("C"), codCliente},
             {S("Q"), q},
             {S("QE"), enviada},
             {S("DT"), dataOuNulo(dataPedido)}});
    }
}

void PGravaLoteEntrada(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                       const Decimal &precoUnit, const QDate &dataEntrada, const QString &codFornec,
                       const QString &codProd, const QString &codPedido)
{
    // The rows an earlier call entered for the item: the same keys as those inserted below.
    const QString documento = tipoMov + codPedido;
    db::executarSemContagem(
        c,
        S("DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODFORNEC = :F AND DOCUMENTO = :D "
          "AND CODPROD = :P"),
        {{S("E"), codEmpresa}, {S("F"), codFornec}, {S("D"), documento}, {S("P"), codProd}});
    for (const LinhaLoteTmp &l : PAgrupaLotes(PMostraLotes(c, codEmpresa, tipoMov, codPedido, codProd))) {
        // Rows of one lot from several origins enter as one lot of the document.
        const int n = c.executar(S("UPDATE LOTES SET QUANTIDADE = QUANTIDADE + :Q WHERE CODEMPRESA = :E AND "
                                   "TIPOMOV = '01' AND CODFORNEC "
                                   "= :F AND DOCUMENTO = :D AND CODPROD = :P AND CODLOTE = :L"),
                                 {{S("Q"), l.quantidade},
                                  {S("E"), codEmpresa},
                                  {S("F"), codFornec},
                                  {S("D"), documento},
                                  {S("P"), codProd},
                                  {S("L"), l.codLote}});
        if (n > 0)
            continue;
        db::executarSemContagem(
            c,
            S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
              "DT_FABRICACAO, "
              "DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA) VALUES (:E, '01', :F, :D, :P, :L, "
              ":DF, :DV, :DE, :Q, :PR, 0)"),
            {{S("E"), codEmpresa},
             {S("F"), codFornec},
             {S("D"), documento},
             {S("P"), codProd},
             {S("L"), l.codLote},
             {S("DF"), dataOuNulo(l.dtFabricacao)},
             {S("DV"), dataOuNulo(l.dtValidade)},
             {S("DE"), dataOuNulo(dataEntrada)},
             {S("Q"), l.quantidade},
             {S("PR"), precoUnit}});
    }
}

void PExcluiLotesFaturados(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                           const QString &codPedido)
{
    db::executarSemContagem(
        c, S("DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D"),
        {{S("E"), codEmpresa}, {S("T"), tipoMov}, {S("D"), codPedido}});
    db::executarSemContagem(
        c, S("DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND DOCUMENTO = :D"),
        {{S("E"), codEmpresa}, {S("D"), tipoMov + codPedido}});
}

shell::Recusa FVerificaLotesEntrada(DigitacaoPedido &e, const SenhaLote &senha)
{
    const ParametrosEntrada &par = e.parametros();
    if (!par.controleLote || !par.baixarLoteNaVenda)
        return {};
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    const estoque::PedidoEntrada pe = e.PedidoC();
    PedidoLotes lotes;
    lotes.codEmpresa = pe.codEmpresa;
    lotes.tipoMov = e.TipoMovDocumento;
    lotes.codPedido = pe.codPedido;
    lotes.codCliente = e.colunaPedido("CODCLIENTE");
    lotes.atualEst = op.sim("ATUALEST");
    lotes.tpOperacaoA = e.TipoOperacaoAtual == u"A";
    lotes.consignacao = op.sim("DEVCONSIG") || op.sim("FATURAMENTOCONSIGNACAO");
    lotes.baixarLoteNaVenda = par.baixarLoteNaVenda;
    lotes.soListagem = e.OpcaoCab() == u"L";
    lotes.acaoSemEstoque = shell::FValorParametro(e.conexao(), "PARATLM", "ACAONFSEMESTOQUE");
    return FVerificaLotePedidoC(e.conexao(), lotes, senha);
}

} // namespace faturamento
