#include "RelatoriosCupons.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace relatorios {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

bool continua(const Andamento &a)
{
    if (a.passo)
        a.passo();
    return !(a.parar && a.parar());
}

} // namespace

QString FFormataFone(const QString &fone)
{
    if (fone.isEmpty())
        return {};
    QString n = fone;
    n.remove(QLatin1Char(' '));
    return QLatin1Char('(') + n.mid(0, 2) + QLatin1Char(')') + n.mid(2, 4) + QLatin1Char('-') + n.mid(6, 4);
}

Desfecho PImprimeListaServicos(db::Conexao &conexao, const FiltrosListaServicos &f, Pagina &pagina,
                               const Andamento &andamento)
{
    const db::Resultado r = FLeCupons(
        conexao, FConsultaCupons(
                     f.cupons, JuncaoCupons::Itens,
                     QStringLiteral("VENDPDV.CODCLIENTE, CLIENTE.NOME, ENCERRA.DT_MOVIMENTO, ENCERRA.PLACA, "
                                    "ENCERRA.KM, VENDPDV.CODPROD, PRODUTO.DESCRICAO, VENDPDV.VLRUNIT, "
                                    "CLIENTE.CELULAR, CLIENTE.FONE, VENDPDV.QUANTIDADE"),
                     QStringLiteral("INNER JOIN CLIENTE ON (CLIENTE.CODCLIENTE = VENDPDV.CODCLIENTE)"),
                     QStringLiteral("PRODUTO.TIPOPROD = 'S'"),
                     QStringLiteral("VENDPDV.CODCLIENTE, ENCERRA.DT_MOVIMENTO, ENCERRA.PDV, ENCERRA.CUPOM, "
                                    "VENDPDV.ITEM")));
    const Cabecalho cab{155,
                        QStringLiteral("RELATORIO LISTAGEM DE SERVIÇOS"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        {}};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    // Once at the start, not on every page.
    pagina.linha(
        QStringLiteral("CLIENTE                                    DATA         PLACA              KM   "
                       "SERVIÇO                              VALOR   TELEFONE       CELULAR "));
    pagina.linha(FTracos(155));
    const QString mascara = QStringLiteral("######0.000");
    const QString soma = QStringLiteral("0.000");
    Decimal cliente, geral;
    for (int i = 0; i < r.quantidade(); ++i) {
        if (!continua(andamento))
            return Desfecho::Interrompido;
        const db::Linha &l = r[i];
        const QString codigo = l.texto(u"CODCLIENTE");
        if (i == 0 || codigo != r[i - 1].texto(u"CODCLIENTE")) {
            pagina.escreve(codigo, 0, false);
            pagina.escreve(l.texto(u"NOME").left(32), 9, false);
        }
        const Decimal valor = l.decimal(u"VLRUNIT") * l.decimal(u"QUANTIDADE");
        pagina.escreve(l.data(u"DT_MOVIMENTO").toString(kData), 43, false);
        pagina.escreve(l.texto(u"PLACA"), 56, false);
        pagina.escreve(FNumero(mascara, l.decimal(u"KM")), 66, false);
        pagina.escreve(l.texto(u"CODPROD"), 80, false);
        pagina.escreve(l.texto(u"DESCRICAO").left(26), 87, false);
        pagina.escreve(FNumero(mascara, valor), 111, false);
        pagina.escreve(FFormataFone(l.texto(u"FONE")), 125, false);
        pagina.escreve(l.texto(u"CELULAR"), 141, true);
        cliente += valor;
        if (i + 1 == r.quantidade() || r[i + 1].texto(u"CODCLIENTE") != codigo) {
            pagina.linha(FTracos(24));
            pagina.linha(QStringLiteral("TOTAL CLIENTE: ") + FNumero(soma, cliente).trimmed());
            for (int k = 0; k < 3; ++k)
                pagina.linha({});
            geral += cliente;
            cliente = Decimal();
        }
    }
    pagina.linha(FTracos(155));
    pagina.linha(QStringLiteral("TOTAL GERAL..: ") + FNumero(soma, geral).trimmed());
    pagina.finaliza();
    return Desfecho::Impresso;
}

Desfecho PImprimeMvContrato(db::Conexao &conexao, const FiltrosMvContrato &f, Pagina &pagina,
                            const Andamento &andamento)
{
    const db::Resultado r = FLeCupons(
        conexao,
        FConsultaCupons(f.cupons, JuncaoCupons::SoCupons,
                        QStringLiteral("ENCERRA.DT_MOVIMENTO, ENCERRA.CODCLIENTE, ENCERRA.PDV, "
                                       "ENCERRA.CUPOM, ENCERRA.PLACA, ENCERRA.KM, ENCERRA.AUTORIZACAO, "
                                       "ENCERRA.VLRCONVENIO, CLIENTE.NOME"),
                        QStringLiteral("LEFT JOIN CLIENTE ON (CLIENTE.CODCLIENTE = ENCERRA.CODCLIENTE)"),
                        QStringLiteral("ENCERRA.VLRCONVENIO > 0"),
                        f.porNome ? QStringLiteral("ENCERRA.DT_MOVIMENTO, CLIENTE.NOME, "
                                                   "ENCERRA.CODCLIENTE, ENCERRA.PDV, ENCERRA.CUPOM")
                                  : QStringLiteral("ENCERRA.DT_MOVIMENTO, ENCERRA.CODCLIENTE, "
                                                   "ENCERRA.PDV, ENCERRA.CUPOM")));
    const Cabecalho cab{131,
                        QStringLiteral("RELATORIO DE MOVIMENTO DE CLIENTE POR CONTRATO"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        {}};
    const QString valor = QStringLiteral("#######0.00");
    // Both labels 120 long, so the values end at column 130.
    auto rotulo = [](const QString &inicio) {
        return inicio + QString(116 - inicio.size(), QLatin1Char('.')) + QStringLiteral(":   ");
    };
    const QString totalData = rotulo(FBrancos(12) + QStringLiteral("TOTAL DA DATA"));
    Decimal data, geral;
    QString dataAtual, clienteAtual;
    auto fechaData = [&] {
        pagina.linha(FBrancos(12) + FTracos(119));
        pagina.linha(totalData + FNumero(valor, data));
        pagina.linha({});
    };
    // The engine's column heading, so it comes back at the top of every page.
    pagina.defineColunas(
        QStringLiteral("DATA        CLIENTE                                   PDV   CUPOM    PLACA       "
                       "            KM  AUTORIZACAO                  VALOR,000"),
        false);
    return FPercorre(
        r, pagina, cab, {}, andamento,
        [&](const db::Linha &l) {
            const QString dia = l.data(u"DT_MOVIMENTO").toString(kData);
            if (dia != dataAtual) {
                if (!dataAtual.isEmpty())
                    fechaData();
                pagina.escreve(dia, 0, false);
                dataAtual = dia;
                clienteAtual.clear();
                data = Decimal();
            }
            const QString cliente = l.texto(u"CODCLIENTE");
            if (cliente != clienteAtual) {
                pagina.escreve(cliente + QLatin1Char(' ') + l.texto(u"NOME").left(30), 12, false);
                clienteAtual = cliente;
            }
            const Decimal v = l.decimal(u"VLRCONVENIO");
            pagina.escreve(l.texto(u"PDV") + FBrancos(2) + l.texto(u"CUPOM") + FBrancos(3) +
                               FTexto(l.texto(u"PLACA"), 8) + FBrancos(3) +
                               FNumero(QStringLiteral("##############0"), l.decimal(u"KM")) + FBrancos(2) +
                               FTexto(l.texto(u"AUTORIZACAO"), 20) + FBrancos(3) + FNumero(valor, v),
                           54, true);
            data += v;
            geral += v;
        },
        [&] {
            fechaData();
            pagina.linha(FTracos(131));
            pagina.linha(rotulo(QStringLiteral("TOTAL GERAL")) + FNumero(valor, geral));
        });
}

Decimal FPrecoLiquido(const Decimal &quantidade, const Decimal &unitario, const Decimal &desconto)
{
    if (quantidade == Decimal())
        return {};
    return shell::FArredondaValor(2, (unitario * quantidade - desconto) / quantidade);
}

DadosBrindes FLeBrindes(db::Conexao &conexao, const FiltrosBrindes &f)
{
    const db::Resultado r = FLeCupons(
        conexao,
        FConsultaCupons(f.cupons, JuncaoCupons::Itens,
                        QStringLiteral("ENCERRA.DT_MOVIMENTO, CLIENTE.CODCLIENTE, CLIENTE.NOME, "
                                       "VENDPDV.CODPROD, PRODUTO.DESCRICAO, VENDPDV.QUANTIDADE, "
                                       "VENDPDV.VLRUNIT, VENDPDV.VLRDESC, VENDPDV.QTDEVALEBRINDE"),
                        QStringLiteral("INNER JOIN CLIENTE ON (CLIENTE.CODCLIENTE = ENCERRA.CODCLIENTE)"),
                        QStringLiteral("(PRODUTO.CODPROD IS NOT NULL) AND (VENDPDV.QTDEVALEBRINDE > 0)"),
                        QStringLiteral("ENCERRA.DT_MOVIMENTO, CLIENTE.NOME, ENCERRA.PDV, ENCERRA.CUPOM, "
                                       "VENDPDV.ITEM")));
    DadosBrindes d;
    for (const db::Linha &l : r) {
        ItemBrinde i;
        i.dia = l.data(u"DT_MOVIMENTO");
        i.codCliente = l.texto(u"CODCLIENTE");
        i.nome = l.texto(u"NOME");
        i.codProd = l.texto(u"CODPROD");
        i.descricao = l.texto(u"DESCRICAO");
        i.litros = l.decimal(u"QUANTIDADE");
        i.preco = FPrecoLiquido(i.litros, l.decimal(u"VLRUNIT"), l.decimal(u"VLRDESC"));
        i.vales = l.inteiro(u"QTDEVALEBRINDE");
        // Equal net prices share one line of the totals, whatever client or product.
        auto p = std::lower_bound(d.precos.begin(), d.precos.end(), i.preco,
                                  [](const PrecoBrinde &a, const Decimal &b) { return a.preco < b; });
        if (p == d.precos.end() || p->preco != i.preco)
            p = d.precos.insert(p, PrecoBrinde{i.preco, {}, 0});
        p->litros += i.litros;
        p->vales += i.vales;
        d.itens.push_back(std::move(i));
    }
    return d;
}

Desfecho PImprimeBrindes(const FiltrosBrindes &f, const DadosBrindes &dados, Pagina &pagina,
                         const Andamento &andamento)
{
    if (dados.itens.empty())
        return Desfecho::SemDados;
    const Cabecalho cab{
        115, {}, QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim, {}};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(FBrancos(20) + QStringLiteral("RELATORIO DE CONTROLE DE BRINDES"));
    if (!f.cupons.turno.isEmpty())
        pagina.linha(QStringLiteral("TURNO: ") + f.cupons.turno + QLatin1Char(' ') + f.descricaoTurno);
    const QString traco = FBrancos(2) + FTracos(78);
    Decimal litros;
    qint64 vales = 0;
    auto subtotal = [&] {
        pagina.linha(FBrancos(22) + QStringLiteral("SUB-TOTAIS") +
                     FNumero(QStringLiteral("##########0.000"), litros) + FBrancos(27) +
                     shell::FAlinhaDireita(QString::number(vales), 6));
    };
    // The items come by day and name; a client's group breaks on its code alone.
    QString anterior = QStringLiteral("ZZZZZZZZ");
    for (const ItemBrinde &i : dados.itens) {
        if (!continua(andamento))
            return Desfecho::Interrompido;
        if (i.codCliente != anterior) {
            if (litros > Decimal())
                subtotal();
            pagina.linha(FTracos(80, QLatin1Char('=')));
            pagina.linha(i.dia.toString(kData) + QLatin1Char(' ') + shell::FZeroEsquerda(i.codCliente, 8) +
                         QLatin1Char(' ') + i.nome);
            pagina.linha(traco);
            pagina.linha(QStringLiteral(
                "  PRODUTO                           QTDE.LITROS       PRECO UNIT    VALES-BRINDE"));
            pagina.linha(traco);
            anterior = i.codCliente;
            litros = Decimal();
            vales = 0;
        }
        pagina.linha(FBrancos(2) + i.codProd + QLatin1Char(' ') + FTexto(i.descricao.left(24), 24) +
                     FNumero(QStringLiteral("#########0.000"), i.litros) +
                     FNumero(QStringLiteral("#############0.00"), i.preco) + FBrancos(13) +
                     shell::FAlinhaDireita(QString::number(i.vales), 3));
        litros += i.litros;
        vales += i.vales;
    }
    subtotal();
    pagina.linha(FTracos(80, QLatin1Char('=')));
    pagina.linha({});
    pagina.linha({});
    pagina.linha(QStringLiteral("TOTALIZADORES POR PRECO:"));
    pagina.linha(FBrancos(10) + QStringLiteral("PRECO UNIT.         QTDE.LITROS     VALE-BRINDE"));
    Decimal totalLitros;
    qint64 totalVales = 0;
    for (const PrecoBrinde &p : dados.precos) {
        if (!continua(andamento))
            return Desfecho::Interrompido;
        pagina.linha(FBrancos(10) + FNumero(QStringLiteral("#######0.00"), p.preco) +
                     FNumero(QStringLiteral("###############0.000"), p.litros) +
                     shell::FAlinhaDireita(QString::number(p.vales), 16));
        totalLitros += p.litros;
        totalVales += p.vales;
    }
    pagina.linha({});
    pagina.linha(FBrancos(10) + QStringLiteral("TOTAIS") + FBrancos(5) +
                 FNumero(QStringLiteral("###############0.000"), totalLitros) +
                 shell::FAlinhaDireita(QString::number(totalVales), 16));
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
