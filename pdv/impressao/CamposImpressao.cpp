#include "pdv/impressao/CamposImpressao.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/VlrExtenso.h"

#include <algorithm>

namespace pdv {

QString CasasDecimais(int decimais)
{
    return QStringLiteral("###,###,##0.") + QString(std::max(decimais, 0), QLatin1Char('0'));
}

QString FCortaTamanho(const QString &valor, int tamanho)
{
    if (tamanho < 0)
        return valor.right(-tamanho);
    if (tamanho > 0)
        return valor.left(tamanho);
    return valor;
}

std::optional<QString> LinhasExtenso::proxima(int largura)
{
    if (m_linhas >= kMaxLinhasExtenso)
        return std::nullopt;
    ++m_linhas;
    if (m_inicio < m_texto.size() && m_texto.at(m_inicio) == QLatin1Char(' '))
        ++m_inicio;
    if (largura <= 0) {
        QString resto = m_texto.mid(m_inicio);
        m_inicio = m_texto.size();
        return resto;
    }
    QString linha = m_texto.mid(m_inicio, largura);
    m_inicio += largura;
    if (linha.size() < largura) {
        // Trailing blanks do not count as filled: the asterisks start right after the last word.
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        linha += QString(largura - linha.trimmed().size() + 1, QLatin1Char('*'));
    }
    return linha;
}

QString FTextoExtenso(const Decimal &valor)
{
    if (valor <= Decimal())
        return {};
    shell::TVlrExtenso extenso;
    extenso.setValor(valor);
    return extenso.Texto();
}

QString FPreencheExtenso(const QString &linha, int tamanho)
{
    return linha.size() < tamanho ? linha + QString(tamanho - linha.size(), QLatin1Char('*')) : linha;
}

QString FFormaPagamento(const std::optional<PagamentosEncerramento> &encerramento, const QString &codPrazo,
                        const QString &descricaoPrazo)
{
    QStringList partes;
    if (encerramento) {
        const PagamentosEncerramento &e = *encerramento;
        const Decimal zero;
        if (e.vlrCheque != zero)
            partes << QStringLiteral("CHEQUE");
        if (e.vlrChPreDatado != zero)
            partes << QStringLiteral("CHQ. PRE");
        if (e.vlrFinanc != zero)
            partes << QStringLiteral("FINANCIAMENTO");
        if (e.vlrConvenio != zero) {
            if (e.convenios.isEmpty())
                partes << QStringLiteral("CONVENIO");
            for (const QString &nome : e.convenios)
                partes << (nome.trimmed().isEmpty() ? QStringLiteral("CONVENIO") : nome);
        }
        if (e.vlrReceber != zero)
            partes << (descricaoPrazo.isEmpty() ? QStringLiteral("A PRAZO") : descricaoPrazo);
        if (e.vlrDinheiro != zero && !partes.isEmpty())
            partes << QStringLiteral("DINHEIRO");
    }
    if (!partes.isEmpty())
        return partes.join(QStringLiteral(" + "));
    if (!codPrazo.trimmed().isEmpty())
        return descricaoPrazo.isEmpty() ? QStringLiteral("PRAZO ") + codPrazo : descricaoPrazo;
    return QStringLiteral("A VISTA");
}

MatrizReceber MatrizDocuRec(const std::vector<TituloImpressao> &titulos)
{
    MatrizReceber m;
    for (const TituloImpressao &t : titulos) {
        if (int(m.linhas.size()) == kMaxLinhasReceber) {
            m.aviso =
                QStringLiteral("O pedido tem %1 títulos a receber; somente os %2 primeiros foram impressos.")
                    .arg(titulos.size())
                    .arg(kMaxLinhasReceber);
            break;
        }
        const QString vencimento = t.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        m.linhas.push_back({t.codDocto,
                            vencimento == t.emissao.toString(QStringLiteral("dd/MM/yyyy"))
                                ? QStringLiteral("A VISTA")
                                : vencimento,
                            shell::formataMascara(QStringLiteral("###,###,##0.00"), t.valor - t.desconto)});
    }
    return m;
}

int PaginacaoPedido::vagas(int pagina) const
{
    return std::max(1, itensPorPagina + itensRodape + (pagina > 1 ? itensCabecalho : 0));
}

int PaginacaoPedido::paginas(int itens) const
{
    const int primeira = vagas(1);
    if (itens <= primeira)
        return 1;
    const int demais = vagas(2);
    return 1 + (itens - primeira + demais - 1) / demais;
}

} // namespace pdv
