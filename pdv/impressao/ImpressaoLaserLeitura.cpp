// What the laser printout reads of an order: every value bound, the statements fixed.
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/impressao/ImpressaoLaser.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"
#include "shell/texto/FormatoNumero.h"

#include <algorithm>

namespace pdv {

using impressao::defineValor;
using impressao::LinhaRelatorio;
using impressao::VisaoRelatorio;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

QString textoValor(const db::Valor &v)
{
    if (const auto *d = std::get_if<QDate>(&v))
        return d->toString(S("dd/MM/yyyy"));
    return db::paraTexto(v);
}

// A result as a view: its columns as returned, its rows as text; the money columns masked.
VisaoRelatorio visaoDe(const db::Resultado &r, const QStringList &dinheiro = {})
{
    VisaoRelatorio v;
    if (r.colunas())
        v.colunas = r.colunas()->nomes();
    for (const db::Linha &l : r) {
        LinhaRelatorio &linha = v.novaLinha();
        for (int i = 0; i < l.quantidade(); ++i) {
            const QString nome = v.colunas.value(i);
            const db::Valor &valor = l.valor(i);
            defineValor(linha, nome,
                        dinheiro.contains(nome, Qt::CaseInsensitive) && !db::ehNulo(valor)
                            ? shell::formataMascara(S("#,###,##0.00"), db::paraDecimal(valor))
                            : textoValor(valor));
        }
    }
    return v;
}

QString colunasCabecalho(const QString &marca)
{
    return S("CAST(P.CODPEDIDO%1 AS VARCHAR(12)) AS CODPEDIDO, P.CODCLIENTE, P.CODCLIENTE2, P.DATAPEDIDO, "
             "P.DESCONTOPERC, P.VLRACRESCIMO, P.DESCONTOVLR, P.DESCONTOTROCA, P.CODORC, P.DATAFATURA, "
             "P.PEDIDOCLIENTE, P.DATAENTREGA, P.HORAENTREGA, E.VLRRECEBER, E.VLRDINHEIRO, E.VLRCHEQUE, "
             "E.VLRCONVENIO, E.VLRCHPREDATADO, (E.VLRCHEQUE + E.VLRCHPREDATADO) AS VLRTOTCHEQUE, "
             "E.VLRFINANC, "
             "E.VLRTROCO, CASE WHEN P.FATURADO = 'S' THEN 'Faturado' ELSE 'Não Faturado' END AS FATURADO, "
             "CASE WHEN P.TIPOFRETE > '0' THEN 'Destinatário' ELSE 'Remetente' END AS TIPOFRETEDESC, "
             "P.CODPRAZO || ' -- ' || COALESCE(CP.DESCRICAO, '') AS PRAZO, P.CODVENDEDOR, V.NOME AS "
             "NOMEVENDEDOR, "
             "CP.DESCRICAO AS DESCPRAZO, P.HORA, P.USUARIO, P.FRETE, P.TIPOFRETE, P.TOTALPEDIDO, "
             "P.CODPEDIDOTROCA, "
             "P.NUMCUPOM, P.OBSERVACAO1, P.OBSERVACAO2, P.OBSERVACAO3, P.VEZESIMPRESSO, "
             "COALESCE(P.OBSERVACAO1, '') || COALESCE(P.OBSERVACAO2, '') || COALESCE(P.OBSERVACAO3, '') AS "
             "OBSERVACOES")
        .arg(marca);
}

// The client's columns of the header view, read through the client area; the optical variant
// adds the client's optical record (and has no second client).
void colunasCliente(db::Conexao &cx, VisaoRelatorio &v, bool oftalmico)
{
    if (v.linhas.empty())
        return;
    LinhaRelatorio &l = v.linhas.front();
    const auto poe = [&v, &l](const QString &nome, const QString &valor) {
        if (!v.temColuna(nome))
            v.colunas << nome;
        defineValor(l, nome, valor);
    };
    const db::Resultado r = clientes::registroCliente(cx, l[S("CODCLIENTE")]);
    const auto col = [&r](const char *c) {
        return r.vazio() || !r.primeira().temColuna(S(c)) ? QString() : textoValor(r.primeira().valor(S(c)));
    };
    const QString cidade = shell::nomePorCodigo(cx, cadastros::campos::pesquisaCidades(), col("CODCIDADE"));
    for (const char *c :
         {"CAMPOLIVRE1", "CAMPOLIVRE2", "NOMEFANTASIA", "ENDERECO",   "BAIRRO",      "ESTADO",
          "PESSOA_FJ",   "HOMEPAGE",    "INSCEST",      "CEP",        "FONE",        "CGCCPF",
          "ENDERECOCOB", "BAIRROCOB",   "ESTADOCOB",    "CEPCOB",     "ENDERECOENT", "BAIRROENT",
          "ESTADOENT",   "CEPENT",      "CODROTA",      "CODCLASCLI", "CELULAR",     "PREFIXCELULAR"})
        poe(QLatin1String(c), col(c));
    poe(S("NOMECLIENTE"), col("NOME"));
    poe(S("EMAILCLIENTE"), col("EMAIL"));
    poe(S("NOMECIDADECLI"), cidade);
    poe(S("CLIENTE"), l[S("CODCLIENTE")] + S(" -- ") + col("NOME"));
    // The order keeps no route: the client's is printed.
    QString nomeRota;
    if (!col("CODROTA").isEmpty()) {
        const db::Resultado rota = cx.consultar(S("SELECT NOMEROTA FROM ROTAS WHERE CODROTA = :R"),
                                                {{S("R"), db::Valor(col("CODROTA"))}});
        nomeRota = rota.vazio() ? QString() : rota.primeira().texto(u"NOMEROTA");
    }
    poe(S("ROTASEQ"), col("CODROTA") + S(" / ") + col("SEQROTA"));
    poe(S("ROTA"), col("CODROTA") + S(" -- ") + nomeRota);
    if (oftalmico) {
        poe(S("VENDEDOR"), l[S("NOMEVENDEDOR")]);
        poe(S("CIDADE"), cidade);
        poe(S("DT_NASCIMENTO"), col("DT_NASCIMENTO"));
        const db::Resultado o =
            cx.consultar(S("SELECT * FROM CLIENTEOFTALMOLOGICO WHERE CODCLIENTE = :C ORDER BY DATACONS DESC"),
                         {{S("C"), l[S("CODCLIENTE")]}});
        if (!o.vazio() && o.colunas())
            for (int i = 0; i < o.primeira().quantidade(); ++i)
                if (!v.temColuna(o.colunas()->nomes().value(i)))
                    poe(o.colunas()->nomes().value(i), textoValor(o.primeira().valor(i)));
        return;
    }
    poe(S("VENDEDOR"), l[S("CODVENDEDOR")] + S(" -- ") + l[S("NOMEVENDEDOR")]);
    poe(S("CIDADE"), col("CODCIDADE") + S(" -- ") + cidade);
    const db::Resultado c2 =
        l[S("CODCLIENTE2")].isEmpty() ? db::Resultado() : clientes::registroCliente(cx, l[S("CODCLIENTE2")]);
    const auto col2 = [&c2](const char *c) { return c2.vazio() ? QString() : c2.primeira().texto(S(c)); };
    poe(S("NOMECLIENTE2"), col2("NOME"));
    poe(S("CGCCPFCLIENTE2"), col2("CGCCPF"));
    poe(S("EMAILCLIENTE2"), col2("EMAIL"));
    poe(S("FONECLIENTE2"), col2("FONE"));
    poe(S("CELULARCLIENTE2"), col2("CELULAR"));
}

// A city as "code -- name" of the client's billing or delivery city.
VisaoRelatorio cidadeDoCliente(db::Conexao &cx, const QString &codCliente, const char *coluna, bool comNome)
{
    VisaoRelatorio v(comNome ? QStringList{S("CIDADEENT"), S("CIDADE")} : QStringList{S("CIDADECOB")});
    if (codCliente.isEmpty())
        return v;
    const db::Resultado r = clientes::registroCliente(cx, codCliente);
    if (r.vazio() || r.primeira().texto(S(coluna)).isEmpty())
        return v;
    const QString codigo = r.primeira().texto(S(coluna));
    const auto nome = shell::nomeCadastrado(cx, cadastros::campos::pesquisaCidades(), codigo);
    if (!nome)
        return v;
    LinhaRelatorio &l = v.novaLinha();
    defineValor(l, v.colunas.first(), codigo + S(" -- ") + *nome);
    if (comNome)
        defineValor(l, S("CIDADE"), *nome);
    return v;
}

} // namespace

EntradaLaser TFPDVLaser::FLeEntrada(db::Conexao &cx, const shell::Sessao &sessao, const QString &CodEmpresa,
                                    const QString &CodPedido, const QString &TipoPedido,
                                    const QString &CodCliente, bool telaFaturamento)
{
    EntradaLaser e;
    const OpcoesLaser op = OpcoesLaser::daSessao(sessao);
    const db::Resultado paracad =
        cx.consultar(S("SELECT DADOSOFTALMOLOGICOSCLI, MASCARATELEFONE FROM PARACAD"));
    const bool oftalmico = !paracad.vazio() && paracad.primeira().texto(u"DADOSOFTALMOLOGICOSCLI") == u"S";
    e.mascaraTelefone = paracad.vazio() ? QString() : paracad.primeira().texto(u"MASCARATELEFONE");
    const db::Resultado paratlm = cx.consultar(S("SELECT NUMITENSMEIAPAG FROM PARATLM"));
    e.numItensMeiaPag = paratlm.vazio() ? 0 : int(paratlm.primeira().inteiro(u"NUMITENSMEIAPAG"));
    const db::Resultado qtd = cx.consultar(S("SELECT TAMANHO FROM TABPDV WHERE NOME = 'Qtd. De Itens'"));
    e.tamanhoQtdItens = qtd.vazio() ? 0 : int(qtd.primeira().inteiro(u"TAMANHO"));

    const QString empresaAtual = sessao.CodEmpresaAtual;
    // Views keyed by the arguments.
    e.visoesLidas[S("dscTransportadora")] = visaoDe(cx.consultar(
        S("SELECT T.CODTRANSPT, T.NOME, T.PLACA, T.ESTADO FROM PEDIDOC P INNER JOIN TRANSPT T ON "
          "T.CODTRANSPT = "
          "P.CODTRANSPT WHERE P.CODEMPRESA = :F AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P AND P.CODCLIENTE "
          "= :C"),
        {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}, {S("C"), CodCliente}}));
    e.visoesLidas[S("dscCidadeCob")] = cidadeDoCliente(cx, CodCliente, "CODCIDADECOB", false);
    e.visoesLidas[S("dscCidadeEnt")] = cidadeDoCliente(cx, CodCliente, "CODCIDADEENT", true);
    const db::Resultado filial =
        cx.consultar(S("SELECT * FROM FILIAIS WHERE CODEMPRESA = :F"), {{S("F"), empresaAtual}});
    e.visoesLidas[S("DSFilial")] = visaoDe(filial);
    e.visoesLidas[S("DsEncerra")] = visaoDe(cx.consultar(
        S("SELECT ENCERRA.CCF FROM ENCERRA WHERE ENCERRA.CODDAV = :D AND ENCERRA.CODEMPRESA = :F"),
        {{S("D"), CodPedido}, {S("F"), empresaAtual}}));
    if (!filial.vazio()) {
        const db::Linha &f = filial.primeira();
        e.codFilial = f.texto(u"CODEMPRESA");
        e.filialNome = f.texto(u"NOMEEMPRESA");
        e.filialTelefone = f.texto(u"TELEFONE");
        e.filialCgc = f.texto(u"CGC");
        e.filialEndereco = f.texto(u"ENDERECO");
        e.filialBairro = f.texto(u"BAIRRO");
        e.filialCidade = f.texto(u"CIDADE");
    }

    // The header; on the half-page installation the order code carries a mark outside invoicing.
    const QString marca = op.meiaPagina && !telaFaturamento ? S(" || ' ***'") : QString();
    QString sql = S("SELECT ") + colunasCabecalho(marca) +
                  S(" FROM PEDIDOC P LEFT JOIN CONDPAG CP ON CP.CODPRAZO = P.CODPRAZO "
                    "LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR "
                    "LEFT JOIN ENCEFAT E ON E.CODPEDIDO = P.CODPEDIDO AND E.CODCLIENTE = P.CODCLIENTE AND "
                    "E.TIPOPEDIDO = P.TIPOPEDIDO AND E.CODEMPRESA = P.CODEMPRESA "
                    "WHERE P.CODEMPRESA = :F AND P.CODPEDIDO = :P AND P.TIPOPEDIDO = :T");
    if (!CodCliente.isEmpty())
        sql += S(" AND P.CODCLIENTE = :C");
    db::Comando cab = cx.preparar(sql);
    cab.bind(u"F", CodEmpresa).bind(u"P", CodPedido).bind(u"T", TipoPedido);
    if (!CodCliente.isEmpty())
        cab.bind(u"C", CodCliente);
    const db::Resultado cabecalho = cab.executar();
    VisaoRelatorio vc =
        visaoDe(cabecalho, {S("TOTALPEDIDO"), S("VLRDINHEIRO"), S("VLRCHPREDATADO"), S("VLRCHEQUE"),
                            S("VLRCONVENIO"), S("VLRRECEBER"), S("VLRFINANC"), S("VLRTOTCHEQUE")});
    colunasCliente(cx, vc, oftalmico);
    e.colunasCabecalho = vc.colunas;
    if (!vc.linhas.empty())
        e.cabecalho = vc.linhas.front();

    e.visoesLidas[S("dscCredito")] = visaoDe(
        cx.consultar(
            S("SELECT COALESCE(SUM(VALORMOVIMENTO), 0) AS CREDITO FROM CREDITOS WHERE CODEMPRESA = :F AND "
              "TIPOREGISTRO = 'M' AND TIPODOCUMENTOBAIXA = :T AND DOCUMENTOBAIXA = :P"),
            {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}}),
        {S("CREDITO")});
    e.visoesLidas[S("dsPedidoIKit")] = visaoDe(
        cx.consultar(
            S("SELECT K.CODEMPRESA, K.TIPOPEDIDO, K.CODPEDIDO, K.CODKIT, K.CODPROD, K.QUANTIDADE, "
              "PR.DESCRICAO, K.PRECOUNIT FROM PEDIDOIKIT K INNER JOIN PRODUTO PR ON PR.CODPROD = K.CODPROD "
              "WHERE K.CODPEDIDO = :P AND K.TIPOPEDIDO = :T AND K.CODEMPRESA = :F"),
            {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}}),
        {S("PRECOUNIT")});
    if (cabecalho.vazio())
        return e;
    const db::Linha &c = cabecalho.primeira();
    const auto h = [&vc](const char *coluna) { return vc.valor(0, S(coluna)); };
    e.codPedido = CodPedido;
    e.codCliente = c.texto(u"CODCLIENTE");
    e.codClasCli = h("CODCLASCLI");
    e.nomeCliente = h("NOMECLIENTE");
    e.endereco = h("ENDERECO");
    e.bairro = h("BAIRRO");
    e.nomeCidadeCli = h("NOMECIDADECLI");
    e.estado = h("ESTADO");
    e.cep = h("CEP");
    e.cgccpf = h("CGCCPF");
    e.pessoaFj = h("PESSOA_FJ");
    e.fone = h("FONE");
    e.inscEst = h("INSCEST");
    e.cidade = h("CIDADE");
    e.prazo = c.texto(u"PRAZO");
    e.vendedor = h("VENDEDOR");
    e.faturado = c.texto(u"FATURADO");
    e.observacao1 = c.texto(u"OBSERVACAO1");
    e.dataPedido = c.data(u"DATAPEDIDO");
    e.dataEntrega = c.data(u"DATAENTREGA");
    e.totalPedido = c.decimal(u"TOTALPEDIDO");
    e.descontoPerc = c.decimal(u"DESCONTOPERC");
    e.descontoVlr = c.decimal(u"DESCONTOVLR");
    e.descontoTroca = c.decimal(u"DESCONTOTROCA");
    e.vlrAcrescimo = c.decimal(u"VLRACRESCIMO");
    e.frete = c.decimal(u"FRETE");
    e.vlrDinheiro = c.decimal(u"VLRDINHEIRO");
    e.vlrTroco = c.decimal(u"VLRTROCO");
    e.vezesImpresso = int(c.inteiro(u"VEZESIMPRESSO"));
    // From here on the order's own client.
    const QString cliente = e.codCliente;
    const QString codTroca = c.texto(u"CODPEDIDOTROCA");

    const auto leItens = [&](const QString &pedido) {
        std::vector<ItemLaser> itens;
        const db::Resultado r = cx.consultar(
            S("SELECT I.CODPROD, I.CODGRADE, CASE WHEN I.CODPROD STARTING WITH 'P' THEN N.LINHA1 ELSE "
              "PR.DESCRICAO END "
              "AS DESCRICAO, CASE WHEN I.CODPROD STARTING WITH 'P' THEN N.LINHA2 ELSE PR.DESCRICAO2 END AS "
              "DESCRICAO2, PR.REFERENCIA, I.QUANTIDADE, I.PRECOUNIT, I.UNIDADESAIDA, SG.DESCRICAO AS "
              "SUBGRUPO, "
              "FO.NOME AS FORNECEDOR, PR.PRINCIPALFORNEC AS CODFORNECEDOR, I.QUANTIDADE * I.PRECOUNIT AS "
              "TOTAL, "
              "I.QUANTIDADE * COALESCE(PR.PESO, 0) AS PESO, CASE WHEN PR.TIPOPROD = 'S' THEN 'S' ELSE 'P' "
              "END AS "
              "TIPOPRODUTO, DG.DESCRICAOGRADE FROM PEDIDOI I LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD "
              "LEFT JOIN PDESCRICAOGRADE(I.CODPROD, I.CODGRADE) DG ON 1 = 1 "
              "LEFT JOIN PRDNCAD N ON N.CODEMPRESA = I.CODEMPRESA AND N.CODPEDIDO = I.CODPEDIDO AND "
              "N.TIPOPEDIDO = I.TIPOPEDIDO AND N.CODPROD = I.CODPROD "
              "LEFT JOIN SUBGRUP SG ON SG.CODGRUPO = PR.CODGRUPO AND SG.CODSUBGRUPO = PR.CODSUBGRUPO "
              "LEFT JOIN FORNECE FO ON FO.CODFORNEC = PR.PRINCIPALFORNEC "
              "WHERE I.CODEMPRESA = :F AND I.CODPEDIDO = :P AND I.TIPOPEDIDO = :T AND I.CODCLIENTE = :C "
              "ORDER BY 3"),
            {{S("F"), CodEmpresa}, {S("P"), pedido}, {S("T"), TipoPedido}, {S("C"), cliente}});
        for (const db::Linha &l : r) {
            ItemLaser it;
            it.codProd = l.texto(u"CODPROD");
            it.descricao = l.texto(u"DESCRICAO");
            it.descricao2 = l.texto(u"DESCRICAO2");
            it.referencia = l.texto(u"REFERENCIA");
            it.descricaoGrade = l.texto(u"DESCRICAOGRADE");
            it.quantidade = l.decimal(u"QUANTIDADE");
            it.precoUnit = l.decimal(u"PRECOUNIT");
            it.unidadeSaida = l.texto(u"UNIDADESAIDA");
            it.subgrupo = l.texto(u"SUBGRUPO");
            it.fornecedor = l.texto(u"FORNECEDOR");
            it.codFornecedor = l.texto(u"CODFORNECEDOR");
            it.total = l.decimal(u"TOTAL");
            it.peso = l.decimal(u"PESO");
            it.tipoProduto = l.texto(u"TIPOPRODUTO");
            // Identical lines of one product print as one.
            const auto igual = std::find_if(itens.begin(), itens.end(), [&it](const ItemLaser &o) {
                return o.codProd == it.codProd && o.descricao == it.descricao &&
                       o.precoUnit == it.precoUnit && o.descricaoGrade == it.descricaoGrade &&
                       o.quantidade == it.quantidade;
            });
            if (igual == itens.end())
                itens.push_back(it);
        }
        return itens;
    };
    e.itens = leItens(CodPedido);
    if (!codTroca.trimmed().isEmpty())
        e.itensTroca = leItens(codTroca);
    const db::Resultado soma = cx.consultar(
        S("SELECT COUNT(QUANTIDADE) AS QTD, SUM(QUANTIDADE) AS TOTAL FROM PEDIDOI WHERE CODPEDIDO = :P AND "
          "CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODCLIENTE = :C"),
        {{S("F"), CodEmpresa}, {S("P"), CodPedido}, {S("T"), TipoPedido}, {S("C"), cliente}});
    e.qtdItens = int(soma.primeira().inteiro(u"QTD"));
    e.somaQuantidades = soma.primeira().decimal(u"TOTAL");

    const QString numDocOrig = S("55") + CodPedido;
    e.visoesLidas[S("DsDocuRec2")] = visaoDe(
        cx.consultar(
            S("SELECT P.OBSERVACAO1, P.TOTALPEDIDO, D.CODDOCTO, D.DT_VENCIMENTO, D.VALORDOCTO, D.DT_EMISSAO, "
              "F.NOMEEMPRESA, F.ENDERECO, F.CGC FROM PEDIDOC P INNER JOIN DOCUREC D ON D.CODEMPRESA = "
              "P.CODEMPRESA AND D.CODCLIENTE = P.CODCLIENTE AND D.NUMDOCORIG = :N INNER JOIN FILIAIS F ON "
              "F.CODEMPRESA = P.CODEMPRESA WHERE P.CODEMPRESA = :F AND P.TIPOPEDIDO = :T AND "
              "P.CODPEDIDO = :P AND P.CODCLIENTE = :C"),
            {{S("N"), numDocOrig},
             {S("F"), CodEmpresa},
             {S("T"), TipoPedido},
             {S("P"), CodPedido},
             {S("C"), cliente}}),
        {S("TOTALPEDIDO"), S("VALORDOCTO")});
    // Paid and cancelled titles too, as the contract lists them; name, address and document are the client's.
    const db::Resultado dono = clientes::registroCliente(cx, cliente);
    const auto doDono = [&dono](const char *c) {
        return dono.vazio() ? QString() : dono.primeira().texto(S(c));
    };
    for (const db::Linha &l : cx.consultar(
             S("SELECT D.CODDOCTO, D.DT_VENCIMENTO, D.VALORDOCTO, D.DT_EMISSAO FROM PEDIDOC P INNER JOIN "
               "DOCUREC D ON D.CODEMPRESA = P.CODEMPRESA AND D.CODCLIENTE = P.CODCLIENTE AND D.NUMDOCORIG = "
               "'55' || P.CODPEDIDO WHERE P.CODEMPRESA = :F AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P AND "
               "P.CODCLIENTE = :C ORDER BY D.DT_VENCIMENTO, D.CODDOCTO"),
             {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}, {S("C"), cliente}})) {
        ReceberLaser p;
        p.codDocto = l.texto(u"CODDOCTO");
        p.vencimento = l.data(u"DT_VENCIMENTO");
        p.emissao = l.data(u"DT_EMISSAO");
        p.valor = l.decimal(u"VALORDOCTO");
        p.nomeEmpresa = doDono("NOME");
        p.endereco = doDono("ENDERECO");
        p.cgc = doDono("CGCCPF");
        e.receber.push_back(p);
    }
    const db::Resultado validade = pedidos::FLe(
        cx, pedidos::Tabela::Complemento, {CodEmpresa, TipoPedido, CodPedido}, {{S("CODCLIENTE"), cliente}});
    if (!validade.vazio() && !validade.primeira().nulo(u"DATAVALIDADE"))
        e.dataValidade = validade.primeira().data(u"DATAVALIDADE");
    if (e.vlrTroco > Decimal(0))
        e.creditoGerado =
            cx.consultar(
                  S("SELECT COALESCE(SUM(VALORMOVIMENTO), 0) AS CREDITO FROM CREDITOS WHERE CODEMPRESA = :F "
                    "AND TIPODOCUMENTO = :T AND DOCUMENTO = :P AND CODCLIENTE = :C AND TIPOREGISTRO = 'C'"),
                  {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}, {S("C"), cliente}})
                .primeira()
                .decimal(u"CREDITO");
    const db::Resultado encefat =
        cx.consultar(S("SELECT VLRCHPREDATADO, VLRCHEQUE, VLRCONVENIO, VLRDINHEIRO, VLRTROCO, VLRRECEBER "
                       "FROM ENCEFAT WHERE "
                       "CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                     {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}});
    if (!encefat.vazio()) {
        const db::Linha &f = encefat.primeira();
        e.vlrTrocoEncerramento = f.decimal(u"VLRTROCO");
        e.pgChPre = f.decimal(u"VLRCHPREDATADO");
        e.pgCheque = f.decimal(u"VLRCHEQUE");
        e.pgConvenio = f.decimal(u"VLRCONVENIO");
        e.pgDinheiro = f.decimal(u"VLRDINHEIRO");
        e.pgTroco = f.decimal(u"VLRTROCO");
        e.pgReceber = f.decimal(u"VLRRECEBER");
    }
    if (op.formasPagamento && e.pgReceber > Decimal(0))
        for (const db::Linha &l :
             cx.consultar(S("SELECT DT_VENCIMENTO, COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - "
                            "COALESCE(VALORDEVOL, 0) - "
                            "COALESCE(VALORDESC, 0) AS SALDO FROM DOCUREC WHERE NUMDOCORIG = :N AND SITUACAO "
                            "<> '2' AND "
                            "COALESCE(CODVINCULO, '') = '' AND CODEMPRESA = :F ORDER BY DT_VENCIMENTO"),
                          {{S("N"), TipoPedido + CodPedido}, {S("F"), CodEmpresa}}))
            e.abertas.push_back({l.data(u"DT_VENCIMENTO"), l.decimal(u"SALDO")});
    if (op.meiaPagina) {
        const db::Resultado forma = cx.consultar(
            S("SELECT FP.DESCFORMA FROM PEDIDOC P INNER JOIN TAFCAB TC ON TC.NUM_PED_INC = "
              "P.CODPEDIDOIMPORTADO "
              "INNER JOIN FORPGTO FP ON FP.CODFORMA = TC.COD_FORMAPG WHERE P.TIPOPEDIDOIMPORTADO = '50' AND "
              "P.CODEMPRESA = :F AND P.CODPEDIDO = :P AND P.TIPOPEDIDO = :T AND P.CODCLIENTE = :C"),
            {{S("F"), CodEmpresa}, {S("T"), TipoPedido}, {S("P"), CodPedido}, {S("C"), cliente}});
        if (!forma.vazio())
            e.formaPgtoImportado = forma.primeira().texto(u"DESCFORMA");
    }
    return e;
}

ResultadoLaser TFPDVLaser::PImprime(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const QString &CodEmpresa, const QString &CodPedido,
                                    const QString &TipoPedido, const QString &CodCliente,
                                    const QString &modelo, bool telaFaturamento)
{
    const EntradaLaser e =
        FLeEntrada(conexao, sessao, CodEmpresa, CodPedido, TipoPedido, CodCliente, telaFaturamento);
    return FMontaLaser(e, OpcoesLaser::daSessao(sessao), sessao, modelo);
}

} // namespace pdv
