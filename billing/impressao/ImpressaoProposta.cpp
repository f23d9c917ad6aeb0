#include "billing/impressao/ImpressaoProposta.h"

#include "billing/faturamento/LayoutNota.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

QStringList FQuebraProposta(const QString &texto, int largura)
{
    QStringList linhas;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &paragrafo : t.split(QLatin1Char('\n'))) {
        QString linha;
        for (QString palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            while (palavra.size() > largura) {
                if (!linha.isEmpty()) {
                    linhas << linha;
                    linha.clear();
                }
                linhas << palavra.left(largura);
                palavra = palavra.mid(largura);
            }
            if (linha.isEmpty())
                linha = palavra;
            else if (linha.size() + 1 + palavra.size() <= largura)
                linha += QLatin1Char(' ') + palavra;
            else {
                linhas << linha;
                linha = palavra;
            }
        }
        linhas << linha;
    }
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QStringList FLinhasDadosAdicionais(const QString &dadosAdic)
{
    QString t = dadosAdic;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    QStringList l;
    for (int i = 0; i < 4 || i * 43 < t.size(); ++i)
        l << t.mid(i * 43, 43);
    return l;
}

namespace {

QString col(const db::Linha &l, const char16_t *c)
{
    return FTextoColuna(l, c);
}

Decimal num(const db::Linha &l, const char16_t *c)
{
    return FNumeroColuna(l, c);
}

class ExecucaoProposta
{
public:
    ExecucaoProposta(SaidaTexto &saida, const DadosProposta &dados) : s(saida), d(dados) {}

    void executa()
    {
        for (const NotaProposta &n : d.notas) {
            brancas(8);
            cabecalho(n);
            brancas(4);
            int conta = 0;
            for (const ItemProposta &i : n.itens) {
                const db::Linha &it = i.item;
                s.escreve(FTextoValor(it.valor(u"QUANTIDADE")), 3, false);
                s.escreve(i.unidade.left(2), 9, false);
                s.escreve(col(it, u"CODPROD"), 13, false);
                const QStringList linhas = FQuebraProposta(FDescricaoProposta(i.descricao));
                for (int k = 0; k < linhas.size(); ++k) {
                    if (linhas[k].isEmpty())
                        continue;
                    const bool proxima = k + 1 < linhas.size() && !linhas[k + 1].isEmpty();
                    s.escreve(linhas[k], 25, proxima);
                    ++conta;
                }
                s.escreve(col(it, u"CODTRIBUT"), 91, false);
                s.escreve(valor(num(it, u"PRECOUNIT")), 90, false);
                s.escreve(valor(num(it, u"QUANTIDADE") * num(it, u"PRECOUNIT")), 111, false);
                s.escreve(valor(num(it, u"ALIQICM")), 135, true);
                ++conta;
            }
            if (conta <= 32)
                brancas(33 - conta);
            brancas(2);
            rodape(n);
        }
    }

private:
    static QString valor(const Decimal &v)
    {
        return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v);
    }

    void brancas(int n)
    {
        for (int i = 0; i < n; ++i)
            s.escreve(QString(), 0, true);
    }

    void cabecalho(const NotaProposta &n)
    {
        const db::Linha &c = n.nfsaidc, &cl = d.cliente;
        const QString emissao = col(c, u"DT_EMISSAO");
        brancas(1);
        s.escreve(QStringLiteral("X"), 87, false);
        s.escreve(col(c, u"NUMNF"), 124, true);
        brancas(4);
        s.escreve(col(d.operacao, u"DESCRICAO"), 2, false);
        s.escreve(col(d.operacao, u"NOP"), 48, false);
        s.escreve(d.inscEstFilial, 57, true);
        brancas(3);
        s.escreve(col(cl, u"NOME"), 2, false);
        s.escreve(col(cl, u"CGCCPF"), 95, false);
        s.escreve(emissao, 122, true);
        brancas(1);
        s.escreve(col(cl, u"ENDERECO"), 2, false);
        s.escreve(col(cl, u"BAIRRO").left(20), 75, false);
        s.escreve(col(cl, u"CEP"), 100, false);
        s.escreve(emissao, 122, true);
        brancas(1);
        s.escreve(d.cidadeCliente.value_or(QStringLiteral("Cidade nao encontrada")), 2, false);
        const QString fone = col(cl, u"FONE").trimmed();
        s.escreve(fone.isEmpty() ? col(cl, u"FAX") : fone, 55, false);
        s.escreve(d.estadoCliente, 83, false);
        s.escreve(col(cl, u"INSCEST"), 90, false);
        s.escreve(d.hora.toString(QStringLiteral("HH:mm:ss")), 122, true);
        brancas(2);
        TMatrizTexto m;
        OpcoesMatrizDocuRec o;
        o.dataMovimento = d.dataMovimento;
        MatrizDocuRec(m, d.titulos, o);
        const auto parcela = [&](int r) {
            return m.celula(r, 1) + QStringLiteral("  ") + m.celula(r, 2) + QStringLiteral(" R$") +
                   shell::FEspacosEsquerda(10, m.celula(r, 3));
        };
        s.escreve(parcela(1), 2, false);
        if (!m.celula(2, 1).isEmpty())
            s.escreve(parcela(2), 44, false);
        s.escreve(col(cl, u"CODCLIENTE"), 88, false);
        s.escreve(col(c, u"CODVENDEDOR"), 106, false);
        s.escreve(col(c, u"CODPEDIDO"), 124, true);
    }

    void rodape(const NotaProposta &n)
    {
        const db::Linha &c = n.nfsaidc, &cl = d.cliente;
        s.escreve(valor(num(c, u"BASEICM")), 3, false);
        s.escreve(valor(num(c, u"TOTALICM")), 27, false);
        s.escreve(valor(num(c, u"BASESUBSTRIB")), 52, false);
        s.escreve(valor(num(c, u"TOTALICMSSUBSTRIB")), 85, false);
        s.escreve(
            valor(num(c, u"TOTALNF") - num(c, u"TOTALIPI") - num(c, u"SEGURO") - num(c, u"OUTRASDESPESAS")),
            115, true);
        brancas(1);
        s.escreve(valor(num(c, u"FRETE")), 3, false);
        s.escreve(valor(num(c, u"SEGURO")), 27, false);
        s.escreve(valor(num(c, u"OUTRASDESPESAS")), 52, false);
        s.escreve(valor(num(c, u"TOTALIPI")), 85, false);
        s.escreve(valor(num(c, u"TOTALNF")), 115, true);
        brancas(2);
        s.escreve(col(cl, u"ENDERECOENT"), 3, true);
        brancas(2);
        const db::Linha t = n.transportadora.value_or(FLinhaDe({}));
        s.escreve(col(t, u"NOME"), 3, false);
        s.escreve(col(c, u"TIPOFRETE"), 75, false);
        s.escreve(col(t, u"ESTADO"), 96, false);
        s.escreve(col(t, u"CGCCPF"), 102, true);
        brancas(1);
        s.escreve(col(t, u"ENDERECO"), 3, false);
        s.escreve(n.cidadeTransportadora, 73, false);
        s.escreve(col(t, u"ESTADO"), 96, false);
        s.escreve(col(t, u"INSCEST"), 102, true);
        brancas(1);
        s.escreve(col(c, u"QTDVOLUMES"), 3, false);
        s.escreve(col(c, u"ESPECIE"), 18, false);
        s.escreve(col(c, u"PESOBRUTO"), 92, false);
        s.escreve(col(c, u"PESOLIQ"), 110, true);
        brancas(1);
        for (const QString &l : FLinhasDadosAdicionais(col(c, u"DADOSADIC")))
            s.escreve(l, 3, true);
        brancas(6);
        s.escreve(col(c, u"NUMNF"), 120, true);
        brancas(5);
    }

    SaidaTexto &s;
    const DadosProposta &d;
};

} // namespace

void PImpNFComProp(SaidaTexto &saida, const DadosProposta &dados)
{
    ExecucaoProposta(saida, dados).executa();
}

} // namespace faturamento
