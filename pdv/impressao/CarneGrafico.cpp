#include "pdv/impressao/CarneGrafico.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "pdv/impressao/ImpressaoLaser.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"
#include "shell/texto/VlrExtenso.h"

namespace pdv {

using impressao::defineValor;
using impressao::LinhaRelatorio;
using impressao::VisaoRelatorio;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}
QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

QString textoValor(const db::Valor &v)
{
    if (const auto *d = std::get_if<QDate>(&v))
        return dataTexto(*d);
    return db::paraTexto(v);
}

VisaoRelatorio visaoDe(const db::Resultado &r)
{
    VisaoRelatorio v;
    if (r.colunas())
        v.colunas = r.colunas()->nomes();
    for (const db::Linha &l : r) {
        LinhaRelatorio &linha = v.novaLinha();
        for (int i = 0; i < l.quantidade(); ++i)
            defineValor(linha, v.colunas.value(i), textoValor(l.valor(i)));
    }
    return v;
}

QString extenso(const Decimal &valor)
{
    shell::TVlrExtenso e;
    if (!valor.negativo() && valor <= shell::TVlrExtenso::valorMaximo())
        e.setValor(valor);
    return e.Texto();
}

// "DD  de Month  de  YYYY".
QString dataVenc2(const QDate &d)
{
    return d.toString(S("dd")) + S("  de ") + shell::FNomeMes(d.month()) + S("  de  ") +
           d.toString(S("yyyy"));
}

// The due date in words with " dia(s) do mês " after the day's words.
QString dataVenc1(const QDate &d)
{
    const QString t = shell::FMinusculas(shell::FDataExtenso(dataTexto(d)));
    const qsizetype de = t.indexOf(S(" de "));
    return de < 0 ? t : t.left(de) + S(" dia(s) do mês ") + t.mid(de);
}

QString mascara(const QString &digitos, const QString &m)
{
    return FTextoComMascara(digitos, m + S(";0;_"));
}

void coluna(VisaoRelatorio &v, LinhaRelatorio &l, const QString &nome, const QString &valor)
{
    if (!v.temColuna(nome))
        v.colunas << nome;
    defineValor(l, nome, valor);
}

} // namespace

QString TFImprimirCarne::FNotaParcelas(int quantidade)
{
    if (quantidade <= kParcelasListadasCarne)
        return {};
    if (quantidade == kParcelasListadasCarne + 1)
        return S("Existe mais 1 parcela.");
    return S("Existem mais ") + QString::number(quantidade - kParcelasListadasCarne) + S(" parcelas.");
}

QString TFImprimirCarne::FDocumentoCabecalho(const QString &documento)
{
    if (documento.isEmpty())
        return {};
    return documento.size() < 12 ? FTextoComMascara(documento, S("999.999.999-99;0; "))
                                 : FTextoComMascara(documento, S("99.999.999/9999-99;0; "));
}

std::optional<ResultadoCarne> TFImprimirCarne::PImprime(db::Conexao &cx, const shell::Sessao &sessao,
                                                        const QString &CodEmpresa, const QString &TipoPedido,
                                                        const QString &CodPedido)
{
    const db::Resultado docuRec = cx.consultar(
        S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :F AND NUMDOCORIG = :N ORDER BY DT_VENCIMENTO, CODDOCTO"),
        {{S("F"), CodEmpresa}, {S("N"), TipoPedido + CodPedido}});
    if (docuRec.vazio())
        return std::nullopt;
    ResultadoCarne r;
    auto &d = r.dados;

    Decimal total;
    QString vencimentos, valores;
    QDate ultimo;
    int n = 0;
    for (const db::Linha &l : docuRec) {
        total += l.decimal(u"VALORDOCTO");
        if (++n <= kParcelasListadasCarne) {
            vencimentos += dataTexto(l.data(u"DT_VENCIMENTO")) + QLatin1Char(' ');
            valores += shell::FFormataNumero(S("R$ ###,##0.00"), l.decimal(u"VALORDOCTO")) + S("  ");
        }
        ultimo = l.data(u"DT_VENCIMENTO");
    }
    const db::Linha &primeiro = docuRec.primeira();
    const QString codCliente = primeiro.texto(u"CODCLIENTE");

    VisaoRelatorio &pedido = d.visao(S("RvPedidoC"));
    pedido = visaoDe(pedidos::FLeColunas(cx, pedidos::Tabela::Cabecalho, {CodEmpresa, TipoPedido, CodPedido},
                                         {S("CODPEDIDO"), S("DATAPEDIDO"), S("TOTALPEDIDO")}));
    pedido.colunas << S("Vencimento");
    for (LinhaRelatorio &l : pedido.linhas)
        defineValor(l, S("Vencimento"), dataTexto(ultimo));

    const db::Resultado cliente = clientes::registroCliente(cx, codCliente);
    VisaoRelatorio &vCliente = d.visao(S("RvCliente"));
    vCliente = visaoDe(cliente);
    vCliente.colunas << S("CIDADECLIENTE") << S("CIDADECOB");
    for (LinhaRelatorio &l : vCliente.linhas) {
        defineValor(l, S("CIDADECLIENTE"),
                    shell::nomePorCodigo(cx, cadastros::campos::pesquisaCidades(), l[S("CODCIDADE")]));
        defineValor(l, S("CIDADECOB"),
                    shell::nomePorCodigo(cx, cadastros::campos::pesquisaCidades(), l[S("CODCIDADECOB")]));
        const QString doc = l[S("CGCCPF")];
        defineValor(l, S("CGCCPF"),
                    doc.isEmpty() ? doc
                                  : mascara(doc, l[S("PESSOA_FJ")] == u"J" ? S("99.999.999/9999-99")
                                                                           : S("999.999.999-99")));
    }
    const db::Resultado filial = cx.consultar(
        S("SELECT F.*, F.CIDADE || '/' || F.ESTADO AS CIDADEESTADO FROM FILIAIS F WHERE F.CODEMPRESA = :F"),
        {{S("F"), CodEmpresa}});
    VisaoRelatorio &vFilial = d.visao(S("RvFiliais"));
    vFilial = visaoDe(filial);
    for (LinhaRelatorio &l : vFilial.linhas)
        if (!l[S("CGC")].isEmpty())
            defineValor(l, S("CGC"), mascara(l[S("CGC")], S("99.999.999/9999-99")));

    const QString palavras = extenso(total);
    VisaoRelatorio &temp = d.visao(S("DsTemp"));
    temp.colunas = {S("Extenso1"),    S("Extenso2"),  S("Vencimento"), S("Valor"),    S("TotalPedido"),
                    S("CampoLivre1"), S("DataVenc1"), S("DataVenc2"),  S("DataAtual")};
    LinhaRelatorio &t = temp.novaLinha();
    const QStringList linhas =
        shell::FQuebraLinhas(palavras, 60).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString resto;
    for (int i = 1; i < linhas.size(); ++i)
        resto += linhas[i] + QLatin1Char(' ');
    defineValor(t, S("Extenso1"), linhas.value(0));
    defineValor(t, S("Extenso2"), resto);
    defineValor(t, S("Vencimento"), vencimentos.trimmed());
    defineValor(t, S("Valor"), valores.trimmed());
    defineValor(t, S("TotalPedido"), shell::formataMascara(S("###,###,##0.00"), total));
    defineValor(t, S("CampoLivre1"), FNotaParcelas(docuRec.quantidade()));

    const db::Resultado pararec = cx.consultar(S("SELECT TAXAJUROS FROM PARAREC"));
    const Decimal taxaJuros = pararec.vazio() ? Decimal() : pararec.primeira().decimal(u"TAXAJUROS");
    // One day's interest: the grace days left out of the computation.
    shell::ParamJuros juros = shell::PCarregaParamJuros(cx);
    juros.carenciaJuros = Decimal();
    const QDate hoje = sessao.dataMovimento();

    const LinhaRelatorio semLinha;
    const LinhaRelatorio &cli = vCliente.linhas.empty() ? semLinha : vCliente.linhas.front();
    const LinhaRelatorio &fil = vFilial.linhas.empty() ? semLinha : vFilial.linhas.front();
    const auto campo = [](const LinhaRelatorio &l, const char *c) {
        const auto it = l.find(S(c));
        return it == l.end() ? QString() : it->second;
    };
    VisaoRelatorio &kbm = d.visao(S("RvDocuRec"));
    kbm.colunas = {S("NumDocto"),   S("Vencimento"), S("ValorDocto"), S("ValorJuros"),
                   S("CodCliente"), S("Ordem"),      S("NumDocOrig"), S("VlrExtenso"),
                   S("DataVenc1"),  S("DataVenc2"),  S("DataAtual"),  S("Endereco")};
    VisaoRelatorio &recibos = d.visao(S("Recibos"));
    int ordem = 0;
    for (const db::Linha &l : docuRec) {
        const Decimal valor = l.decimal(u"VALORDOCTO");
        const QDate venc = l.data(u"DT_VENCIMENTO");
        const Decimal saldo =
            valor - l.decimal(u"VALORPAGO") - l.decimal(u"VALORDESC") - l.decimal(u"VALORDEVOL");
        const shell::Encargos enc = shell::PCalculaEncargosAtraso(
            cx, juros, l.texto(u"SITUACAO"), CodEmpresa, l.texto(u"TIPODOCTO"), hoje, hoje.addDays(1), saldo,
            l.texto(u"CODDOCTO"), l.texto(u"CODCLIENTE"));
        LinhaRelatorio &k = kbm.novaLinha();
        defineValor(k, S("NumDocOrig"), l.texto(u"NUMDOCORIG"));
        defineValor(k, S("CodCliente"), l.texto(u"CODCLIENTE"));
        defineValor(k, S("NumDocto"), l.texto(u"CODDOCTO"));
        defineValor(k, S("Vencimento"), dataTexto(venc));
        defineValor(k, S("ValorDocto"), shell::formataMascara(S("###,###,##0.00"), valor));
        defineValor(k, S("ValorJuros"), shell::formataMascara(S("###,###,##0.00"), enc.juros));
        defineValor(k, S("Ordem"), QString::number(++ordem));
        defineValor(k, S("VlrExtenso"), S("( ") + shell::FMinusculas(extenso(valor)) + S(")"));
        defineValor(k, S("DataVenc1"), dataVenc1(venc));
        defineValor(k, S("DataVenc2"), dataVenc2(venc));
        defineValor(k, S("DataAtual"), dataVenc2(hoje));
        defineValor(k, S("Endereco"),
                    campo(cli, "ENDERECO") + S(" - ") + campo(cli, "BAIRRO") + S(" - ") +
                        campo(cli, "CIDADECLIENTE") + S("/") + campo(cli, "ESTADO"));

        LinhaRelatorio &rc = recibos.novaLinha();
        coluna(recibos, rc, S("Parcela"), QString::number(ordem));
        coluna(recibos, rc, S("QrlFilial"), campo(fil, "NOMEEMPRESA"));
        coluna(recibos, rc, S("QrlValor"), S("R$ ") + shell::formataMascara(S("###,###,##0.00"), valor));
        coluna(recibos, rc, S("QrlMulta"),
               S("Após o Vencimento multa de R$ ") +
                   shell::formataMascara(S("0.00"), valor * taxaJuros / Decimal(100) / Decimal(30)));
        coluna(recibos, rc, S("NOMECLIENTE"),
               l.texto(u"NOMECLIENTE").isEmpty() ? campo(cli, "NOME") : l.texto(u"NOMECLIENTE"));
        coluna(recibos, rc, S("DT_VENCIMENTO"), dataTexto(venc));
        coluna(recibos, rc, S("DT_EMISSAO"), dataTexto(l.data(u"DT_EMISSAO")));
        coluna(recibos, rc, S("CODDOCTO"), l.texto(u"CODDOCTO"));
    }

    // The header page's texts.
    VisaoRelatorio &cab = d.visao(S("Cabecalho"));
    LinhaRelatorio &c = cab.novaLinha();
    QString vencs, vals;
    for (const db::Linha &l : docuRec) {
        vencs += dataTexto(l.data(u"DT_VENCIMENTO")) + QLatin1Char('\n');
        vals += S("R$ ") + shell::formataMascara(S("###,###,##0.00"), l.decimal(u"VALORDOCTO")) +
                QLatin1Char('\n');
    }
    const QString cep = campo(cli, "CEP");
    const QString cgcFilial = shell::FSomenteNumeros(campo(fil, "CGC"));
    const std::pair<const char *, QString> rotulos[] = {
        {"QrmVencimentos", vencs.trimmed()},
        {"QrmValores", vals.trimmed()},
        {"QrlValorTotal", S("R$ ") + shell::formataMascara(S("###,###,##0.00"), total)},
        {"QrlDuplicata", primeiro.texto(u"NUMDOCORIG")},
        {"QrlVencimento", dataTexto(primeiro.data(u"DT_VENCIMENTO"))},
        {"QrlDataEmissao", dataTexto(primeiro.data(u"DT_EMISSAO"))},
        {"QrlNomeFilial", campo(fil, "RAZAOSOCIAL") + S(" / ") + campo(fil, "NOMEEMPRESA")},
        {"QrlEndFilial", campo(fil, "ENDERECO") + S(" ") + campo(fil, "BAIRRO")},
        {"QrlCidadeFilial", S("Cidade: ") + campo(fil, "CIDADE") + S(" / ") + campo(fil, "ESTADO")},
        {"QrlFoneFilial", S("Fone: ") + campo(fil, "TELEFONE")},
        {"QrlCnpjFilial", S("CNPJ: ") + FTextoComMascara(cgcFilial, S("99.999.999/9999-99;0; ")) +
                              S("    Inscr. Est.: ") + campo(fil, "INSCEST")},
        {"QrlNomeCliente", S("Sacado       : ") + campo(cli, "NOME")},
        {"QrlEndCliente", S("Endereço    : ") + campo(cli, "ENDERECO") + S(" ") + campo(cli, "BAIRRO")},
        {"QrlCepCliente", S("CEP      : ") + cep.left(5) + S("-") + cep.mid(5, 3)},
        {"QrlCidadeCliente", S("Municipio    : ") + campo(cli, "CIDADECLIENTE")},
        {"QrlEstadoCliente", S("Estado   : ") + campo(cli, "ESTADO")},
        {"QrlPraca", S("Praça Pgto  : ") + campo(cli, "CIDADECOB") + S(" / ") + campo(cli, "ESTADOCOB")},
        {"QrlCpfCliente",
         S("CPF / CNPJ : ") + FDocumentoCabecalho(shell::FSomenteNumeros(
                                  cliente.vazio() ? QString() : cliente.primeira().texto(u"CGCCPF")))},
        {"QrlInscrCliente", S("Inscr. Estadual : ") + campo(cli, "INSCEST")},
        {"QrlValorPorExtenso", S("(") + palavras + S(")")},
        {"QrlTexto",
         S("          Reconheço (emos) a exatidão desta FATURA de venda Mercantil na importância acima que "
           "pagarei (emos) à ") +
             campo(fil, "RAZAOSOCIAL") + S(", ou a sua ordem na praça e vencimentos acima.")},
    };
    for (const auto &[nome, texto] : rotulos)
        coluna(cab, c, S(nome), texto);

    const db::Resultado parapdv = cx.consultar(S("SELECT CAMINHOCARNERAVE FROM PARAPDV"));
    r.modeloGravado = parapdv.vazio() ? QString() : parapdv.primeira().texto(u"CAMINHOCARNERAVE").trimmed();
    return r;
}

} // namespace pdv
