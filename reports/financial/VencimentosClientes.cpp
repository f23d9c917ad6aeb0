#include "VencimentosClientes.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Resultado.h"
#include "shell/financeiro/Moeda.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace relatorios {

namespace {

using Parametros = std::vector<std::pair<QString, db::Valor>>;
using Pares = std::vector<std::pair<QString, QString>>;

// A look-up list of (code, description), both trimmed, in the query's order.
Pares pares(db::Conexao &conexao, const QString &sql, QStringView codigo, QStringView descricao)
{
    Pares r;
    for (const db::Linha &l : conexao.consultar(sql))
        r.emplace_back(l.texto(codigo).trimmed(), l.texto(descricao).trimmed());
    return r;
}

const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kValor = QStringLiteral("#,###,##0.00");
const QString kSoma = QStringLiteral("###,###,##0.00");
const QString kJurosSoma = QStringLiteral(",###,##0.00");
constexpr int kLargura = 159;

// RoundTo(-2): halves to the even cent.
Decimal centavos(const Decimal &v)
{
    return shell::FArredondaCentavos(1, v);
}

QString primeiraColuna(db::Conexao &conexao, const QString &sql, const QString &coluna)
{
    const db::Resultado r = conexao.consultar(sql);
    return r.vazio() ? QString() : r.primeira().texto(coluna).trimmed();
}

std::vector<LinhaVcCli> titulos(db::Conexao &conexao, const FiltrosVcCli &f)
{
    QString sql = QStringLiteral(
        "SELECT D.CODCLIENTE, D.DT_VENCIMENTO, D.DT_EMISSAO, D.CODDOCTO, D.VALORDOCTO, D.VALORDESC, "
        "D.VALORPAGO, D.VALORDEVOL, D.CODMOEDA, D.CODCART, D.CODEMPRESA, D.NUMDOCORIG, D.OBSERVACAO, "
        "C.NOME, C.FONE, T.DESCTIPO, D.SITUACAO, D.TIPODOCTO, C.ENDERECO, C.BAIRRO, CI.CIDADE, "
        "C.ENDERECOCOB, C.BAIRROCOB, C.CODCIDADECOB, C.CODSEGMENTO, C.CGCCPF, "
        "(SELECT SUM(X.VALOR) FROM DESPESASDECOBRANCA X WHERE X.CODEMPRESA = D.CODEMPRESA AND "
        "X.CODDOCTO = D.CODDOCTO AND X.TIPODOCTO = D.TIPODOCTO AND X.CODCLIENTE = D.CODCLIENTE) AS "
        "TOTDESPESAS "
        "FROM DOCUREC D "
        // A title without a registered client drops out; the city, type and segment stay optional.
        "INNER JOIN CLIENTE C ON (C.CODCLIENTE = D.CODCLIENTE) "
        "LEFT JOIN CIDADES CI ON (CI.CODCIDADE = C.CODCIDADE) "
        "LEFT JOIN TIPODOC T ON (T.TIPODOCTO = D.TIPODOCTO) "
        "LEFT JOIN CADSEGM S ON (S.CODSEGMENTO = C.CODSEGMENTO) "
        "WHERE D.DT_VENCIMENTO BETWEEN :ParDataIni AND :ParDataFim "
        "AND (D.CODEMPRESA >= :CodEmpresa1) AND (D.CODEMPRESA <= :CodEmpresa2) "
        "AND D.SITUACAO IN ('1', '3', '5') ");
    Parametros p{{QStringLiteral("ParDataIni"), f.dataIni},
                 {QStringLiteral("ParDataFim"), f.dataFim},
                 {QStringLiteral("CodEmpresa1"), f.empresaIni},
                 {QStringLiteral("CodEmpresa2"), f.empresaFim}};
    auto condicao = [&](const QString &valor, const char *texto, const char *nome) {
        if (valor.isEmpty())
            return;
        sql += QString::fromLatin1(texto);
        p.push_back({QString::fromLatin1(nome), valor});
    };
    condicao(f.cliente, "AND (C.CODCLIENTE = :PClienteInic) ", "PClienteInic");
    condicao(f.bairro, "AND (C.BAIRRO = :PBairro) ", "PBairro");
    condicao(f.clasCli, "AND C.CODCLASCLI = :PCodClasCli ", "PCodClasCli");
    // One bound placeholder per excluded type.
    for (int i = 0; i < f.tiposExcluidos.size(); ++i) {
        const QString nome = QStringLiteral("PTipo%1").arg(i);
        sql += QStringLiteral("AND (D.TIPODOCTO <> :%1) ").arg(nome);
        p.push_back({nome, f.tiposExcluidos[i]});
    }
    condicao(f.vendedor, "AND D.CODVENDEDOR = :PCodVendedor ", "PCodVendedor");
    condicao(f.cidade, "AND C.CODCIDADE = :PCodCidade ", "PCodCidade");
    condicao(f.segmento, "AND C.CODSEGMENTO = :PCodSegmento ", "PCodSegmento");
    sql += f.clientesPorNome ? QStringLiteral("ORDER BY C.NOME, C.CODCLIENTE")
                             : QStringLiteral("ORDER BY C.CODCLIENTE");
    sql += f.porEmissao ? QStringLiteral(", D.DT_EMISSAO, D.CODDOCTO") : QStringLiteral(", D.DT_VENCIMENTO");

    std::vector<LinhaVcCli> linhas;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        LinhaVcCli t;
        t.codCliente = l.texto(u"CODCLIENTE");
        t.vencimento = l.data(u"DT_VENCIMENTO");
        t.emissao = l.data(u"DT_EMISSAO");
        t.codDocto = l.texto(u"CODDOCTO");
        t.valorDocto = l.decimal(u"VALORDOCTO");
        t.valorDesc = l.decimal(u"VALORDESC");
        t.valorPago = l.decimal(u"VALORPAGO");
        t.valorDevol = l.decimal(u"VALORDEVOL");
        t.codMoeda = l.texto(u"CODMOEDA").trimmed();
        t.codCart = l.texto(u"CODCART").trimmed();
        t.codEmpresa = l.texto(u"CODEMPRESA");
        t.numDocOrig = l.texto(u"NUMDOCORIG");
        t.observacao = l.texto(u"OBSERVACAO");
        t.nome = l.texto(u"NOME");
        t.fone = l.texto(u"FONE");
        t.descTipo = l.texto(u"DESCTIPO");
        t.situacao = l.texto(u"SITUACAO").trimmed();
        t.tipoDocto = l.texto(u"TIPODOCTO");
        t.endereco = l.texto(u"ENDERECO");
        t.bairro = l.texto(u"BAIRRO");
        t.cidade = l.texto(u"CIDADE");
        t.enderecoCob = l.texto(u"ENDERECOCOB");
        t.bairroCob = l.texto(u"BAIRROCOB");
        t.codCidadeCob = l.texto(u"CODCIDADECOB");
        t.codSegmento = l.texto(u"CODSEGMENTO");
        t.cgccpf = l.texto(u"CGCCPF");
        t.totDespesas = l.decimal(u"TOTDESPESAS");
        linhas.push_back(std::move(t));
    }
    return linhas;
}

void cheques(db::Conexao &conexao, const FiltrosVcCli &f, std::vector<LinhaVcCli> &linhas)
{
    QString sql = QStringLiteral(
        "SELECT P.CODEMPRESA, P.DT_ENTRADA, P.VLRCHEQUE, P.CODBANCO, P.CODAGEN, P.CONTA, P.NUMCHEQUE, "
        "P.HISTORICO, P.CODCLIENTE, P.SACADO, P.TELEFONE, P.DT_EMISSAO, C.NOME FROM PRETERC P "
        "INNER JOIN CLIENTE C ON (C.CODCLIENTE = P.CODCLIENTE) "
        // Still held (a cheque without the mark is held) or returned.
        "WHERE (COALESCE(P.LANCADO, 'N') <> 'S' OR P.CHDEVOLVIDO = 'S') "
        "AND P.DT_ENTRADA >= :DtIni AND P.DT_ENTRADA <= :DtFim "
        "AND P.CODEMPRESA >= :EmpIni AND P.CODEMPRESA <= :EmpFim ");
    Parametros p{{QStringLiteral("DtIni"), f.dataIni},
                 {QStringLiteral("DtFim"), f.dataFim},
                 {QStringLiteral("EmpIni"), f.empresaIni},
                 {QStringLiteral("EmpFim"), f.empresaFim}};
    if (!f.cliente.isEmpty()) {
        sql += QStringLiteral("AND P.CODCLIENTE = :Cliente ");
        p.push_back({QStringLiteral("Cliente"), f.cliente});
    }
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        LinhaVcCli c;
        c.cheque = true;
        c.codCliente = l.texto(u"CODCLIENTE");
        c.vencimento = l.data(u"DT_ENTRADA");
        c.emissao = l.data(u"DT_EMISSAO");
        c.valorDocto = l.decimal(u"VLRCHEQUE");
        c.codMoeda = f.moeda;
        c.codEmpresa = l.texto(u"CODEMPRESA");
        c.observacao = l.texto(u"HISTORICO");
        c.nome = l.texto(u"NOME");
        c.fone = l.texto(u"TELEFONE");
        c.descTipo = (l.texto(u"CODBANCO") + QLatin1Char('/') + l.texto(u"CODAGEN") + QLatin1Char('/') +
                      l.texto(u"CONTA") + QLatin1Char('/') + l.texto(u"NUMCHEQUE"))
                         .trimmed()
                         .left(27);
        linhas.push_back(std::move(c));
    }
}

// The mask of the "###.###.###-##" kind on the characters in order; a missing one is a blank, extra
// ones are dropped, "\" makes the next mask character literal.
QString aplicaMascara(const QString &mascara, const QString &texto)
{
    QString r;
    int i = 0;
    for (int m = 0; m < mascara.size(); ++m) {
        const QChar c = mascara[m];
        if (c == QLatin1Char('\\') && m + 1 < mascara.size())
            r += mascara[++m];
        else if (c == QLatin1Char('#'))
            r += i < texto.size() ? texto[i++] : QLatin1Char(' ');
        else
            r += c;
    }
    return r;
}

QString reverso(QString s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

struct Parametros108
{
    bool somaTarifa = false, segundoNumero = false;
    Decimal taxaJuros;
    int decimaisValor = 2, decimaisQtde = 3;
};

Parametros108 leParametros(db::Conexao &conexao)
{
    Parametros108 p;
    const db::Resultado rec = conexao.consultar(
        QStringLiteral("SELECT SOMATARIFA, TAXAJUROS, DECIMAISVALORESRELATORIOS FROM PARAREC"));
    if (!rec.vazio()) {
        const db::Linha &l = rec.primeira();
        p.somaTarifa = l.texto(u"SOMATARIFA").trimmed() == QLatin1String("S");
        p.taxaJuros = l.decimal(u"TAXAJUROS");
        if (!l.nulo(u"DECIMAISVALORESRELATORIOS"))
            p.decimaisValor = int(l.inteiro(u"DECIMAISVALORESRELATORIOS"));
    }
    p.segundoNumero = primeiraColuna(conexao, QStringLiteral("SELECT PEDIRSEGNUMPDV FROM PARAFAT"),
                                     QStringLiteral("PEDIRSEGNUMPDV")) == QLatin1String("S");
    const db::Resultado tlm = conexao.consultar(QStringLiteral("SELECT DECIMAISQTDEDIGNF FROM PARATLM"));
    if (!tlm.vazio() && !tlm.primeira().nulo(u"DECIMAISQTDEDIGNF"))
        p.decimaisQtde = int(tlm.primeira().inteiro(u"DECIMAISQTDEDIGNF"));
    return p;
}

// The portfolio's ConsideraRec: nothing when the portfolio is not registered.
std::optional<bool> consideraCarteira(db::Conexao &conexao, const QString &codCart)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CONSIDERAREC FROM CARTEIR WHERE CODCART = :CodCart"),
                          {{QStringLiteral("CodCart"), codCart}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CONSIDERAREC").trimmed() == QLatin1String("S");
}

std::optional<QString> pedidoCliente(db::Conexao &conexao, const LinhaVcCli &l)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT PEDIDOCLIENTE FROM PEDIDOC WHERE (CODEMPRESA = :PCODEMPRESA) AND (TIPOPEDIDO = "
            ":PTIPOPEDIDO) AND (CODPEDIDO = :PCODPEDIDO)"),
        {{QStringLiteral("PCODEMPRESA"), l.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), l.numDocOrig.mid(0, 2)},
         {QStringLiteral("PCODPEDIDO"), l.numDocOrig.mid(2, 8)}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"PEDIDOCLIENTE");
}

void cabecalhoCliente(db::Conexao &conexao, const FiltrosVcCli &f, const LinhaVcCli &l, Pagina &pagina)
{
    if (f.cpfCnpj) {
        pagina.escreve(l.codCliente + QStringLiteral("  ") + l.nome.left(33).trimmed(), 0, false);
        pagina.escreve(FMascaraCpfCnpj(l.cgccpf), 44, true);
    } else {
        pagina.escreve(l.codCliente + QStringLiteral("  ") + l.nome.trimmed(), 0, true);
    }
    if (f.endereco) {
        const bool cobranca = !l.enderecoCob.trimmed().isEmpty();
        const QString cidade = cobranca ? cadastros::FNomeCidade(conexao, l.codCidadeCob) : l.cidade;
        pagina.linha(QStringLiteral("          ENDERECO: ") +
                     (cobranca ? l.enderecoCob : l.endereco).trimmed() + QStringLiteral(" ") +
                     QStringLiteral("    BAIRRO: ") + (cobranca ? l.bairroCob : l.bairro).trimmed());
        pagina.linha(QStringLiteral("          CIDADE: ") + cidade.trimmed() + QStringLiteral(" ") +
                     QStringLiteral("    FONE: ") + l.fone.trimmed());
        pagina.linha(QStringLiteral(" "));
    }
    if (f.contato) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT CONTATO, TELEFONE FROM CLIENTECONTATOS WHERE CLIENTECONTATOS.CODCLIENTE = "
                           ":PCliente ORDER BY CONTATO"),
            {{QStringLiteral("PCliente"), l.codCliente}});
        if (!r.vazio())
            pagina.escreve(QStringLiteral("CONTATO(S):"), 0, false);
        for (const db::Linha &c : r)
            pagina.escreve(shell::FAlinhaEsquerda(c.texto(u"CONTATO"), 50) +
                               QStringLiteral("            FONE: ") + c.texto(u"TELEFONE"),
                           11, true);
        pagina.linha(QStringLiteral(" "));
    }
}

void produtos(db::Conexao &conexao, const LinhaVcCli &l, const Parametros108 &par, Pagina &pagina)
{
    const QString mascaraPreco = FMascaraDecimais(10, par.decimaisValor);
    const QString mascaraQtde = FMascaraDecimais(10, par.decimaisQtde);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT PRODUTO.CODPROD, PRODUTO.DESCRICAO, PEDIDOI.QUANTIDADE, PEDIDOI.DESCONTOVLR, "
            "PEDIDOI.PRECOUNIT, PEDIDOI.TOTALRATEADO AS VLRTOTAL FROM PEDIDOI INNER JOIN PRODUTO ON "
            "(PRODUTO.CODPROD = PEDIDOI.CODPROD) WHERE PEDIDOI.CODEMPRESA = :CodEmpresa AND "
            "PEDIDOI.TIPOPEDIDO = :TipoPedido AND PEDIDOI.CODPEDIDO = :CodPedido"),
        {{QStringLiteral("CodEmpresa"), l.codEmpresa},
         {QStringLiteral("TipoPedido"), l.numDocOrig.mid(0, 2)},
         {QStringLiteral("CodPedido"), l.numDocOrig.mid(2, 8)}});
    if (!r.vazio()) {
        pagina.linha({});
        pagina.escreve(QStringLiteral("Produto(s)"), 4, false);
        pagina.escreve(QStringLiteral("Qtde"), 45, false);
        pagina.escreve(QStringLiteral("Vlr Unit"), 53, false);
        pagina.escreve(QStringLiteral("Desc. unit"), 65, false);
        pagina.escreve(QStringLiteral("Desc. rat"), 81, false);
        pagina.escreve(QStringLiteral("Total s/desc"), 93, false);
        pagina.escreve(QStringLiteral("Total c/desc"), 108, true);
        for (const db::Linha &i : r) {
            const Decimal qtde = i.decimal(u"QUANTIDADE"), preco = i.decimal(u"PRECOUNIT"),
                          desconto = i.decimal(u"DESCONTOVLR"), total = i.decimal(u"VLRTOTAL");
            const Decimal rateado = qtde.zero() ? desconto : (qtde * preco - total).dividido(qtde, 6);
            pagina.escreve(i.texto(u"CODPROD") + QStringLiteral(" - ") + i.texto(u"DESCRICAO").left(26), 4,
                           false);
            pagina.escreve(FNumero(mascaraQtde, qtde), 40, false);
            pagina.escreve(FNumero(mascaraPreco, preco), 51, false);
            pagina.escreve(FNumero(mascaraPreco, preco * desconto), 65, false);
            pagina.escreve(FNumero(mascaraPreco, rateado), 80, false);
            pagina.escreve(FNumero(mascaraPreco, preco * qtde), 95, false);
            pagina.escreve(FNumero(mascaraPreco, total), 110, true);
        }
    }
    pagina.linha({});
}

} // namespace

QString FMascaraDecimais(int largura, int decimais)
{
    QString m = decimais <= 0 ? QString(std::max(0, largura - 2), QLatin1Char('#')) + QStringLiteral("0.")
                              : QString(std::max(0, largura - decimais - 2), QLatin1Char('#')) +
                                    QStringLiteral("0.") + QString(decimais, QLatin1Char('0'));
    m = reverso(reverso(m).replace(QStringLiteral(".0###"), QStringLiteral(".0##,")));
    m = reverso(reverso(m).replace(QStringLiteral("####"), QStringLiteral(",###")));
    if (m.startsWith(QLatin1Char(',')))
        m[0] = QLatin1Char('#');
    return m;
}

QString FMascaraCpfCnpj(const QString &cgccpf)
{
    QString t = cgccpf;
    t.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    t = t.trimmed();
    if (t.isEmpty())
        return {};
    return t.size() == 11 ? aplicaMascara(QStringLiteral("###.###.###-##"), t)
                          : aplicaMascara(QStringLiteral("##\\.###\\.###\\/####\\-##"), t);
}

std::vector<LinhaVcCli> PReuneVcCli(db::Conexao &conexao, const FiltrosVcCli &f)
{
    std::vector<LinhaVcCli> linhas = titulos(conexao, f);
    if (f.cheques)
        cheques(conexao, f, linhas);
    // Ordered by client once the cheques are in, so a client prints once: its titles in their order,
    // then its cheques.
    std::stable_sort(linhas.begin(), linhas.end(), [&f](const LinhaVcCli &a, const LinhaVcCli &b) {
        if (f.clientesPorNome && a.nome != b.nome)
            return a.nome < b.nome;
        if (a.codCliente != b.codCliente)
            return a.codCliente < b.codCliente;
        return !a.cheque && b.cheque;
    });
    return linhas;
}

Desfecho PImprimeVcCli(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosVcCli &f,
                       Pagina &pagina, const Andamento &andamento)
{
    Cabecalho cab;
    cab.largura = kLargura;
    cab.titulo1 = QStringLiteral("VENCIMENTOS POR CLIENTE");
    cab.titulo2 = QStringLiteral("VENDEDOR: TODOS");
    cab.titulo3 = QStringLiteral("CIDADE: TODAS");
    if (!f.vendedor.isEmpty()) {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :C"),
                              {{QStringLiteral("C"), f.vendedor}});
        cab.titulo2 =
            QStringLiteral("VENDEDOR: ") + (r.vazio() ? QString() : r.primeira().texto(u"NOME").trimmed());
    }
    if (!f.cidade.isEmpty())
        cab.titulo3 = QStringLiteral("CIDADE: ") + cadastros::FNomeCidade(conexao, f.cidade).trimmed();
    pagina.defineColunas(
        QStringLiteral(
            " Emp. Dt.Emissão Dt.Vencto. TP.Docto.       Documento           Valor      Juros/Multa  "
            "Despesas     C/ Juros-Multa Atrs    Acumulado Observações,000"),
        false);
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;

    const std::vector<LinhaVcCli> linhas = PReuneVcCli(conexao, f);
    andamento.recomeca(int(linhas.size()));
    const Parametros108 par = leParametros(conexao);
    const shell::ParamJuros juros = shell::PCarregaParamJuros(conexao);
    const QDate hoje = sessao.dataMovimento();

    Decimal geralValor, geralJuros, geralComJuros;
    std::size_t i = 0;
    while (i < linhas.size()) {
        const QString cliente = linhas[i].codCliente;
        Decimal somaValor, somaJuros, somaComJuros, acumulado;
        bool primeira = true;
        for (; i < linhas.size() && linhas[i].codCliente == cliente; ++i) {
            const LinhaVcCli &l = linhas[i];
            andamento.avanca();
            const Decimal aberto = l.valorDocto - l.valorDesc - l.valorPago - l.valorDevol;
            const Decimal valor = shell::FConverteMoeda(conexao, sessao, l.codMoeda, f.moeda,
                                                        l.vencimento.toString(kData), aberto);
            const Decimal despesas =
                par.somaTarifa && (l.situacao == QLatin1String("1") || l.situacao == QLatin1String("5"))
                    ? l.totDespesas
                    : Decimal();
            Decimal encargos;
            int dias = 0;
            if (hoje.isValid() && l.vencimento.isValid() && l.vencimento.daysTo(hoje) >= 0) {
                const shell::Encargos e =
                    shell::PCalculaEncargosAtraso(conexao, juros, l.situacao, l.codEmpresa, l.tipoDocto,
                                                  l.vencimento, hoje, valor, l.codDocto, l.codCliente);
                encargos = e.juros + e.multa;
                dias = e.dias;
            }
            const Decimal comJuros = l.cheque ? valor + despesas : valor + encargos + despesas;
            QString marca = QStringLiteral("   ");
            bool conta = l.codCart.isEmpty();
            if (!conta) {
                if (const std::optional<bool> considera = consideraCarteira(conexao, l.codCart)) {
                    marca = QStringLiteral("(*)");
                    if (*considera) {
                        conta = true;
                        marca = QStringLiteral("   ");
                    }
                }
            }
            if (conta) {
                somaValor += valor;
                somaComJuros += centavos(comJuros);
            }
            if (andamento.parou()) {
                pagina.escreve(QString(), 150, true);
                pagina.linha(QStringLiteral("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
                pagina.finalizaSemQuebra();
                return Desfecho::Interrompido;
            }
            if (primeira) {
                cabecalhoCliente(conexao, f, l, pagina);
                primeira = false;
            }
            acumulado += centavos(comJuros);
            QString observacao = l.observacao;
            if (par.segundoNumero && !l.cheque) {
                if (const std::optional<QString> pedido = pedidoCliente(conexao, l))
                    observacao = *pedido + QStringLiteral(" ") + observacao;
            }
            if (l.cheque)
                encargos = Decimal();
            somaJuros += encargos;

            const QString linha =
                marca + l.codEmpresa + QStringLiteral(" ") + l.emissao.toString(kData) + QStringLiteral(" ") +
                l.vencimento.toString(kData) + QStringLiteral(" ") +
                shell::FAlinhaEsquerda(l.descTipo, l.cheque ? 27 : 15) + QStringLiteral(" ") +
                (l.cheque ? QString() : shell::FAlinhaEsquerda(l.codDocto, 12)) + QStringLiteral(" ") +
                FNumero(kValor, valor) + QStringLiteral(" ") +
                FNumero(QStringLiteral("###,##0.00"), encargos) + FBrancos(4) +
                FNumero(QStringLiteral("#,##0.00"), despesas) + FBrancos(6) + FNumero(kValor, comJuros) +
                FBrancos(5) + FNumero(QStringLiteral("###."), Decimal(dias)) + FNumero(kValor, acumulado) +
                FBrancos(4) + shell::FAlinhaEsquerda(observacao, 24);
            pagina.linha(linha);
            if (f.produtos && !l.cheque)
                produtos(conexao, l, par, pagina);
        }
        // Every client gets its sub-total, whatever the sign of its sums.
        pagina.linha({});
        pagina.linha(shell::FAlinhaDireita(QStringLiteral("(*) Documentos Descontados"), 54) +
                     QStringLiteral(" ") + FNumero(kSoma, somaValor) + FNumero(kJurosSoma, somaJuros) +
                     FBrancos(16) + FNumero(kSoma, somaComJuros) + FBrancos(6) + FNumero(kSoma, acumulado));
        pagina.linha(FTracos(kLargura));
        if (f.umPorPagina)
            pagina.novaPagina();
        geralValor += somaValor;
        geralJuros += somaJuros;
        geralComJuros += somaComJuros;
        if (!f.cliente.isEmpty())
            break;
    }
    pagina.linha({});
    pagina.linha(shell::FAlinhaDireita(QStringLiteral("TAXA DE JUROS COBRADA:") +
                                           FNumero(QStringLiteral("#0.00"), par.taxaJuros) +
                                           QStringLiteral(" %  TOTAL GERAL:"),
                                       54) +
                 QStringLiteral(" ") + FNumero(kSoma, geralValor) + FNumero(kJurosSoma, geralJuros) +
                 FBrancos(16) + FNumero(kSoma, geralComJuros));
    pagina.linha(FTracos(kLargura));
    pagina.finaliza();
    return Desfecho::Impresso;
}

std::vector<std::pair<QString, QString>> FCidadesVcCli(db::Conexao &conexao)
{
    return pares(conexao, QStringLiteral("SELECT CODCIDADE, CIDADE FROM CIDADES ORDER BY CIDADE"),
                 u"CODCIDADE", u"CIDADE");
}

std::vector<std::pair<QString, QString>> FSegmentosVcCli(db::Conexao &conexao)
{
    return pares(conexao, QStringLiteral("SELECT CODSEGMENTO, DESCRICAO FROM CADSEGM ORDER BY DESCRICAO"),
                 u"CODSEGMENTO", u"DESCRICAO");
}

std::vector<std::pair<QString, QString>> FMoedasVcCli(db::Conexao &conexao)
{
    return pares(conexao, QStringLiteral("SELECT CODMOEDA, DESCRICAO FROM IDENMOE ORDER BY DESCRICAO"),
                 u"CODMOEDA", u"DESCRICAO");
}

std::optional<QString> FNomeClienteVcCli(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCodCliente"),
                          {{QStringLiteral("PCodCliente"), codCliente}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"NOME").trimmed();
}

} // namespace relatorios
