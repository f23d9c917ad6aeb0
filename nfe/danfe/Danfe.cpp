#include "nfe/danfe/Danfe.h"
#include "printing/BarrasCodigo.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/FormatoNumero.h"

#include <zint.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace nfe {

namespace {

// The page in millimetres: A4 with 5 mm margins all round.
constexpr double kMargem = 5.0;
constexpr double kLargura = 200.0;
constexpr double kFimPagina = 297.0 - kMargem;
constexpr double kAlturaCampo = 7.0;
constexpr double kAlturaTitulo = 3.2;
// The ISSQN and additional-data blocks at the foot of the first page.
constexpr double kAlturaIssqn = kAlturaTitulo + kAlturaCampo;
constexpr double kAlturaAdicionais = kAlturaTitulo + 32.0;
// Items: their font and the spacing of their lines.
constexpr double kPontosItem = 5.8;
constexpr double kEntrelinhaItem = 2.6;
constexpr double kFolgaItem = 0.8;
constexpr double kAlturaCabecalhoItens = 5.0;

QString digitos(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d.append(c);
    return d;
}

QString cnpjCpf(const QString &cnpj, const QString &cpf)
{
    const QString c = digitos(cnpj);
    if (c.size() == 14)
        return c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' +
               c.mid(12, 2);
    const QString p = digitos(cpf);
    if (p.size() == 11)
        return p.mid(0, 3) + u'.' + p.mid(3, 3) + u'.' + p.mid(6, 3) + u'-' + p.mid(9, 2);
    return cnpj.isEmpty() ? cpf : cnpj;
}

QString cep(const QString &texto)
{
    const QString c = digitos(texto);
    return c.size() == 8 ? c.left(5) + u'-' + c.mid(5) : texto;
}

QString fone(const QString &texto)
{
    const QString f = digitos(texto);
    if (f.size() == 10)
        return QStringLiteral("(") + f.left(2) + QStringLiteral(") ") + f.mid(2, 4) + u'-' + f.mid(6);
    if (f.size() == 11)
        return QStringLiteral("(") + f.left(2) + QStringLiteral(") ") + f.mid(2, 5) + u'-' + f.mid(7);
    return texto;
}

// "2011-01-10" (and the date part of a date-time) as "10/01/2011".
QString data(const QString &texto)
{
    if (texto.size() >= 10 && texto[4] == u'-' && texto[7] == u'-')
        return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.left(4);
    return texto;
}

QString dataHora(const QString &texto)
{
    if (texto.size() >= 19 && texto[10] == u'T')
        return data(texto) + u' ' + texto.mid(11, 8);
    return data(texto);
}

// A value of the file in Brazilian writing, with the decimals the file gives it.
QString numero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    const auto valor = Decimal::deTexto(t);
    if (!valor)
        return t;
    const qsizetype ponto = t.indexOf(u'.');
    return shell::FTextoNumero(*valor, ponto < 0 ? 0 : int(t.size() - ponto - 1));
}

// "000.000.123": the invoice number as the DANFE prints it.
QString numeroNota(const QString &nNF)
{
    const QString n = digitos(nNF).rightJustified(9, u'0');
    return n.right(9).left(3) + u'.' + n.right(6).left(3) + u'.' + n.right(3);
}

QString modalidadeFrete(const QString &modFrete)
{
    if (modFrete == u"0")
        return QStringLiteral("0-EMITENTE");
    if (modFrete == u"1")
        return QStringLiteral("1-DEST/REM");
    if (modFrete == u"2")
        return QStringLiteral("2-TERCEIROS");
    if (modFrete == u"9")
        return QStringLiteral("9-SEM FRETE");
    return modFrete;
}

// The first ICMS group the item holds (only one is ever present).
TXMLNode *grupoIcms(TXMLDet *det)
{
    const auto &filhos = det->imposto()->ICMS()->filhos();
    for (TXMLNode *f : filhos)
        if (f->LocalName().startsWith(u"ICMS"))
            return f;
    return nullptr;
}

struct LinhaItem
{
    QStringList celulas;
    QStringList descricao; // wrapped lines
    double altura = 0;
};

struct Coluna
{
    const char *titulo;
    double largura;
    Qt::Alignment alinhamento;
};

const Coluna kColunas[] = {
    {"CÓDIGO", 15, Qt::AlignLeft},       {"DESCRIÇÃO DO PRODUTO/SERVIÇO", 56, Qt::AlignLeft},
    {"NCM/SH", 13, Qt::AlignHCenter},    {"CST", 8, Qt::AlignHCenter},
    {"CFOP", 8, Qt::AlignHCenter},       {"UNID", 8, Qt::AlignHCenter},
    {"QUANT", 14, Qt::AlignRight},       {"VALOR UNIT", 15, Qt::AlignRight},
    {"VALOR TOTAL", 15, Qt::AlignRight}, {"BC ICMS", 13, Qt::AlignRight},
    {"VALOR ICMS", 11, Qt::AlignRight},  {"VALOR IPI", 10, Qt::AlignRight},
    {"ALÍQ. ICMS", 7, Qt::AlignRight},   {"ALÍQ. IPI", 7, Qt::AlignRight},
};
constexpr int kColunaDescricao = 1;

class Danfe
{
public:
    Danfe(TXMLTNFe &nota, const ProtocoloDanfe &protocolo, QPagedPaintDevice &dispositivo)
        : m_nota(nota), m_inf(nota.infNFe()), m_protocolo(protocolo), m_dispositivo(dispositivo)
    {
        m_dispositivo.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        m_res = m_dispositivo.logicalDpiY();
        preparaItens();
        paginaItens();
    }

    int paginas() const { return int(m_paginas.size()); }

    void desenha()
    {
        QPainter p;
        if (!p.begin(&m_dispositivo))
            throw shell::ErroNegocio(QStringLiteral("Não foi possível gerar o DANFE."));
        m_p = &p;
        for (int pagina = 0; pagina < paginas(); ++pagina) {
            if (pagina > 0)
                m_dispositivo.newPage();
            desenhaPagina(pagina);
        }
        p.end();
        m_p = nullptr;
    }

private:
    // ---- units and primitives ----

    double u(double mm) const { return mm * m_res / 25.4; }
    QRectF r(double x, double y, double w, double h) const
    {
        return QRectF(u(kMargem + x), u(y), u(w), u(h));
    }
    QFont fonte(double pontos, bool negrito = false) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        return f;
    }
    double larguraTexto(const QFont &f, const QString &texto) const
    {
        return QFontMetricsF(f, &m_dispositivo).horizontalAdvance(texto) * 25.4 / m_res;
    }

    // Lines of the text within the width (mm), words broken only when a word alone is wider.
    QStringList quebra(const QString &texto, const QFont &f, double largura) const
    {
        QStringList linhas;
        for (const QString &paragrafo : texto.split(u'\n')) {
            QString atual;
            for (const QString &palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
                const QString tentativa = atual.isEmpty() ? palavra : atual + u' ' + palavra;
                if (larguraTexto(f, tentativa) <= largura) {
                    atual = tentativa;
                    continue;
                }
                if (!atual.isEmpty())
                    linhas.append(atual);
                atual = palavra;
                while (larguraTexto(f, atual) > largura && atual.size() > 1) {
                    int n = int(atual.size()) - 1;
                    while (n > 1 && larguraTexto(f, atual.left(n)) > largura)
                        --n;
                    linhas.append(atual.left(n));
                    atual = atual.mid(n);
                }
            }
            if (!atual.isEmpty() || linhas.isEmpty())
                linhas.append(atual);
        }
        return linhas;
    }

    void moldura(double x, double y, double w, double h)
    {
        m_p->setPen(QPen(Qt::black, u(0.2)));
        m_p->setBrush(Qt::NoBrush);
        m_p->drawRect(r(x, y, w, h));
    }

    // A framed field: a small caption on top and its value, shrunk to fit its box.
    void campo(double x, double y, double w, double h, const QString &rotulo, const QString &valor,
               Qt::Alignment alinhamento = Qt::AlignLeft, double pontos = 7.5, bool negrito = false)
    {
        moldura(x, y, w, h);
        m_p->setPen(Qt::black);
        m_p->setFont(fonte(4.8));
        m_p->drawText(r(x + 0.6, y + 0.3, w - 1.2, 2.4), Qt::AlignLeft | Qt::AlignTop, rotulo);
        if (valor.isEmpty())
            return;
        QFont f = fonte(pontos, negrito);
        while (f.pointSizeF() > 4.5 && larguraTexto(f, valor) > w - 1.2)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        m_p->setFont(f);
        m_p->drawText(r(x + 0.6, y + 2.4, w - 1.2, h - 2.6), alinhamento | Qt::AlignVCenter, valor);
    }

    void titulo(double y, const QString &texto)
    {
        m_p->setPen(Qt::black);
        m_p->setFont(fonte(5.5, true));
        m_p->drawText(r(0, y, kLargura, kAlturaTitulo), Qt::AlignLeft | Qt::AlignVCenter, texto);
    }

    // ---- the items and their pages ----

    void preparaItens()
    {
        const QFont f = fonte(kPontosItem);
        TXMLDetList *det = m_inf->det();
        for (int i = 0; i < det->Count(); ++i) {
            TXMLDet *d = det->item(i);
            TXMLProd *prod = d->prod();
            LinhaItem l;
            QString cst, vBC, vICMS, pICMS;
            if (TXMLNode *g = grupoIcms(d)) {
                const QString csosn = g->lerTexto("CSOSN");
                cst = g->lerTexto("orig") + (csosn.isEmpty() ? g->lerTexto("CST") : csosn);
                vBC = g->lerTexto("vBC");
                vICMS = g->lerTexto("vICMS");
                pICMS = g->lerTexto("pICMS");
            }
            TXMLIPITrib *ipi = d->imposto()->IPI()->IPITrib();
            QString descricao = prod->xProd();
            if (!d->infAdProd().isEmpty())
                descricao += u'\n' + d->infAdProd();
            // A medicine's maximum consumer price, from its first lot.
            if (prod->med()->Count() > 0 && !prod->med()->item(0)->vPMC().isEmpty())
                descricao += QStringLiteral("\nPMC: R$ ") + numero(prod->med()->item(0)->vPMC());
            l.celulas = {
                prod->cProd(),         descricao,          prod->NCM(),          cst,
                prod->CFOP(),          prod->uCom(),       numero(prod->qCom()), numero(prod->vUnCom()),
                numero(prod->vProd()), numero(vBC),        numero(vICMS),        numero(ipi->vIPI()),
                numero(pICMS),         numero(ipi->pIPI())};
            l.descricao = quebra(descricao, f, kColunas[kColunaDescricao].largura - 1.0);
            l.altura = l.descricao.size() * kEntrelinhaItem + kFolgaItem;
            m_itens.push_back(std::move(l));
        }
    }

    double alturaFaturas() const
    {
        const int n = m_inf->cobr()->dup()->Count();
        if (n == 0 && m_inf->cobr()->fat()->nFat().isEmpty())
            return 0;
        const int linhas = n == 0 ? 1 : (n + 5) / 6;
        return kAlturaTitulo + linhas * 8.0;
    }

    // Where the items start and end on each page.
    double inicioItens(int pagina) const
    {
        double y = fimCabecalho(pagina);
        if (pagina == 0)
            y += (kAlturaTitulo + 3 * kAlturaCampo) + alturaFaturas() + (kAlturaTitulo + 2 * kAlturaCampo) +
                 (kAlturaTitulo + 3 * kAlturaCampo);
        return y + kAlturaTitulo + kAlturaCabecalhoItens;
    }
    double fimItens(int pagina) const
    {
        return pagina == 0 ? kFimPagina - kAlturaIssqn - kAlturaAdicionais : kFimPagina;
    }

    void paginaItens()
    {
        m_paginas.push_back({});
        double y = inicioItens(0);
        for (int i = 0; i < int(m_itens.size()); ++i) {
            const int pagina = int(m_paginas.size()) - 1;
            if (y + m_itens[size_t(i)].altura > fimItens(pagina) && !m_paginas.back().empty()) {
                m_paginas.push_back({});
                y = inicioItens(pagina + 1);
            }
            m_paginas.back().push_back(i);
            y += m_itens[size_t(i)].altura;
        }
    }

    // ---- the blocks ----

    double fimCabecalho(int pagina) const
    {
        return kMargem + (pagina == 0 ? 19.0 : 0.0) + 34.0 + 2 * kAlturaCampo;
    }

    void canhoto()
    {
        const double y = kMargem;
        TXMLIde *ide = m_inf->ide();
        moldura(0, y, 160, 8);
        m_p->setFont(fonte(5.5));
        m_p->drawText(
            r(1, y, 158, 8), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
            QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO")
                .arg(m_inf->emit()->xNome()));
        campo(0, y + 8, 40, 9, QStringLiteral("DATA DE RECEBIMENTO"), {});
        campo(40, y + 8, 120, 9, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), {});
        moldura(160, y, 40, 17);
        m_p->setFont(fonte(9, true));
        m_p->drawText(r(160, y + 1, 40, 5), Qt::AlignCenter, QStringLiteral("NF-e"));
        m_p->setFont(fonte(8, true));
        m_p->drawText(r(160, y + 6, 40, 5), Qt::AlignCenter, QStringLiteral("Nº ") + numeroNota(ide->nNF()));
        m_p->drawText(r(160, y + 11, 40, 5), Qt::AlignCenter, QStringLiteral("SÉRIE ") + ide->serie());
        // The cut line.
        m_p->setPen(QPen(Qt::black, u(0.2), Qt::DashLine));
        m_p->drawLine(QPointF(u(kMargem), u(y + 18)), QPointF(u(kMargem + kLargura), u(y + 18)));
    }

    void cabecalho(int pagina)
    {
        const double y = kMargem + (pagina == 0 ? 19.0 : 0.0);
        TXMLIde *ide = m_inf->ide();
        TXMLEmit *emit = m_inf->emit();
        TXMLTEnderEmi *end = emit->enderEmit();

        // Issuer.
        moldura(0, y, 80, 34);
        m_p->setPen(Qt::black);
        m_p->setFont(fonte(4.8));
        m_p->drawText(r(0.6, y + 0.3, 78, 2.4), Qt::AlignLeft, QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"));
        QFont nome = fonte(9, true);
        const QStringList nomes = quebra(emit->xNome(), nome, 78);
        double yt = y + 4;
        for (const QString &l : nomes.mid(0, 2)) {
            m_p->setFont(nome);
            m_p->drawText(r(1, yt, 78, 4.5), Qt::AlignHCenter | Qt::AlignVCenter, l);
            yt += 4.5;
        }
        QString endereco = end->xLgr();
        if (!end->nro().isEmpty())
            endereco += QStringLiteral(", ") + end->nro();
        if (!end->xCpl().isEmpty())
            endereco += QStringLiteral(" - ") + end->xCpl();
        const QStringList linhas = {endereco, end->xBairro() + QStringLiteral(" - CEP ") + cep(end->CEP()),
                                    end->xMun() + QStringLiteral(" - ") + end->UF(),
                                    QStringLiteral("Fone: ") + fone(end->fone())};
        m_p->setFont(fonte(6.5));
        for (const QString &l : linhas) {
            m_p->drawText(r(1, yt + 1, 78, 3.4), Qt::AlignHCenter | Qt::AlignVCenter, l);
            yt += 3.4;
        }

        // Title, entry or exit, number, series and page.
        moldura(80, y, 32, 34);
        m_p->setFont(fonte(12, true));
        m_p->drawText(r(80, y + 1, 32, 6), Qt::AlignCenter, QStringLiteral("DANFE"));
        m_p->setFont(fonte(5.5));
        m_p->drawText(r(81, y + 7, 30, 7), Qt::AlignCenter | Qt::TextWordWrap,
                      QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"));
        m_p->setFont(fonte(6));
        m_p->drawText(r(82, y + 14.5, 20, 3), Qt::AlignLeft, QStringLiteral("0 - ENTRADA"));
        m_p->drawText(r(82, y + 17.5, 20, 3), Qt::AlignLeft, QStringLiteral("1 - SAÍDA"));
        moldura(103, y + 14.5, 6, 6);
        m_p->setFont(fonte(10, true));
        m_p->drawText(r(103, y + 14.5, 6, 6), Qt::AlignCenter, ide->tpNF());
        m_p->setFont(fonte(7.5, true));
        m_p->drawText(r(80, y + 21.5, 32, 4), Qt::AlignCenter,
                      QStringLiteral("Nº ") + numeroNota(ide->nNF()));
        m_p->drawText(r(80, y + 25.5, 32, 4), Qt::AlignCenter, QStringLiteral("SÉRIE ") + ide->serie());
        m_p->setFont(fonte(7));
        m_p->drawText(r(80, y + 29.5, 32, 4), Qt::AlignCenter,
                      QStringLiteral("FOLHA %1/%2").arg(pagina + 1).arg(paginas()));

        // Bar code and key.
        moldura(112, y, 88, 34);
        // Ten modules of quiet zone at least on each side.
        codigoBarras(118, y + 1.5, 76, 13);
        campo(112, y + 16, 88, 7, QStringLiteral("CHAVE DE ACESSO"), FChaveEmGrupos(m_chave),
              Qt::AlignHCenter, 7.5, true);
        m_p->setFont(fonte(6.5));
        m_p->drawText(r(113, y + 23.5, 86, 10), Qt::AlignCenter | Qt::TextWordWrap,
                      QStringLiteral("Consulta de autenticidade no portal nacional da NF-e "
                                     "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora"));

        // Nature of the operation and authorisation (or the contingency).
        const double y2 = y + 34;
        campo(0, y2, 112, kAlturaCampo, QStringLiteral("NATUREZA DA OPERAÇÃO"), ide->natOp());
        const QString contingencia = FTextoContingenciaDanfe(ide->tpEmis());
        if (!m_protocolo.nProt.isEmpty())
            campo(112, y2, 88, kAlturaCampo, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
                  m_protocolo.nProt + QStringLiteral(" - ") + dataHora(m_protocolo.dhRecbto),
                  Qt::AlignHCenter);
        else
            campo(112, y2, 88, kAlturaCampo, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), contingencia,
                  Qt::AlignHCenter, 6.5, true);
        const double y3 = y2 + kAlturaCampo;
        campo(0, y3, 67, kAlturaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), emit->IE());
        campo(67, y3, 67, kAlturaCampo, QStringLiteral("INSC. ESTADUAL DO SUBST. TRIBUTÁRIO"), emit->IEST());
        campo(134, y3, 66, kAlturaCampo, QStringLiteral("CNPJ"), cnpjCpf(emit->CNPJ(), emit->CPF()));
    }

    void codigoBarras(double x, double y, double w, double h)
    {
        const BarrasCodigo b = FBarrasCode128(m_chave);
        if (b.modulos == 0)
            return;
        const double modulo = w / b.modulos;
        m_p->setPen(Qt::NoPen);
        m_p->setBrush(Qt::black);
        for (const auto &[inicio, largura] : b.barras)
            m_p->drawRect(r(x + inicio * modulo, y, largura * modulo, h));
        m_p->setBrush(Qt::NoBrush);
    }

    double destinatario(double y)
    {
        TXMLDest *dest = m_inf->dest();
        TXMLTEndereco *end = dest->enderDest();
        TXMLIde *ide = m_inf->ide();
        titulo(y, QStringLiteral("DESTINATÁRIO/REMETENTE"));
        y += kAlturaTitulo;
        campo(0, y, 120, kAlturaCampo, QStringLiteral("NOME/RAZÃO SOCIAL"), dest->xNome());
        campo(120, y, 50, kAlturaCampo, QStringLiteral("CNPJ/CPF"), cnpjCpf(dest->CNPJ(), dest->CPF()),
              Qt::AlignHCenter);
        campo(170, y, 30, kAlturaCampo, QStringLiteral("DATA DA EMISSÃO"), data(ide->dEmi()),
              Qt::AlignHCenter);
        y += kAlturaCampo;
        QString endereco = end->xLgr();
        if (!end->nro().isEmpty())
            endereco += QStringLiteral(", ") + end->nro();
        if (!end->xCpl().isEmpty())
            endereco += QStringLiteral(" - ") + end->xCpl();
        campo(0, y, 100, kAlturaCampo, QStringLiteral("ENDEREÇO"), endereco);
        campo(100, y, 45, kAlturaCampo, QStringLiteral("BAIRRO/DISTRITO"), end->xBairro());
        campo(145, y, 25, kAlturaCampo, QStringLiteral("CEP"), cep(end->CEP()), Qt::AlignHCenter);
        campo(170, y, 30, kAlturaCampo, QStringLiteral("DATA DA SAÍDA/ENTRADA"), data(ide->dSaiEnt()),
              Qt::AlignHCenter);
        y += kAlturaCampo;
        campo(0, y, 75, kAlturaCampo, QStringLiteral("MUNICÍPIO"), end->xMun());
        campo(75, y, 35, kAlturaCampo, QStringLiteral("FONE/FAX"), fone(end->fone()), Qt::AlignHCenter);
        campo(110, y, 10, kAlturaCampo, QStringLiteral("UF"), end->UF(), Qt::AlignHCenter);
        campo(120, y, 50, kAlturaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), dest->IE(), Qt::AlignHCenter);
        campo(170, y, 30, kAlturaCampo, QStringLiteral("HORA DA SAÍDA"), ide->hSaiEnt(), Qt::AlignHCenter);
        return y + kAlturaCampo;
    }

    double faturas(double y)
    {
        const double altura = alturaFaturas();
        if (altura == 0)
            return y;
        titulo(y, QStringLiteral("FATURA/DUPLICATAS"));
        y += kAlturaTitulo;
        TXMLDupList *dups = m_inf->cobr()->dup();
        const int n = dups->Count();
        const double largura = kLargura / 6;
        if (n == 0) {
            TXMLFat *fat = m_inf->cobr()->fat();
            campo(0, y, kLargura, 8, QStringLiteral("FATURA"),
                  QStringLiteral("Nº %1   Valor original: %2   Desconto: %3   Valor líquido: %4")
                      .arg(fat->nFat(), numero(fat->vOrig()), numero(fat->vDesc()), numero(fat->vLiq())));
            return y + 8;
        }
        for (int i = 0; i < n; ++i) {
            TXMLDup *d = dups->item(i);
            const double x = (i % 6) * largura;
            const double yl = y + (i / 6) * 8.0;
            moldura(x, yl, largura, 8);
            m_p->setFont(fonte(5.8));
            m_p->drawText(r(x + 0.8, yl + 0.3, largura - 1.6, 2.5), Qt::AlignLeft,
                          QStringLiteral("Num.: ") + d->nDup());
            m_p->drawText(r(x + 0.8, yl + 2.7, largura - 1.6, 2.5), Qt::AlignLeft,
                          QStringLiteral("Venc.: ") + data(d->dVenc()));
            m_p->drawText(r(x + 0.8, yl + 5.1, largura - 1.6, 2.5), Qt::AlignLeft,
                          QStringLiteral("Valor: ") + numero(d->vDup()));
        }
        for (int i = n; i % 6 != 0; ++i)
            moldura((i % 6) * largura, y + (i / 6) * 8.0, largura, 8);
        return y + altura - kAlturaTitulo;
    }

    double impostos(double y)
    {
        TXMLICMSTot *t = m_inf->total()->ICMSTot();
        titulo(y, QStringLiteral("CÁLCULO DO IMPOSTO"));
        y += kAlturaTitulo;
        const double w5 = kLargura / 5;
        campo(0, y, w5, kAlturaCampo, QStringLiteral("BASE DE CÁLCULO DO ICMS"), numero(t->vBC()),
              Qt::AlignRight);
        campo(w5, y, w5, kAlturaCampo, QStringLiteral("VALOR DO ICMS"), numero(t->vICMS()), Qt::AlignRight);
        campo(2 * w5, y, w5, kAlturaCampo, QStringLiteral("BASE DE CÁLCULO DO ICMS ST"), numero(t->vBCST()),
              Qt::AlignRight);
        campo(3 * w5, y, w5, kAlturaCampo, QStringLiteral("VALOR DO ICMS ST"), numero(t->vST()),
              Qt::AlignRight);
        campo(4 * w5, y, w5, kAlturaCampo, QStringLiteral("VALOR TOTAL DOS PRODUTOS"), numero(t->vProd()),
              Qt::AlignRight);
        y += kAlturaCampo;
        const double w6 = kLargura / 6;
        campo(0, y, w6, kAlturaCampo, QStringLiteral("VALOR DO FRETE"), numero(t->vFrete()), Qt::AlignRight);
        campo(w6, y, w6, kAlturaCampo, QStringLiteral("VALOR DO SEGURO"), numero(t->vSeg()), Qt::AlignRight);
        campo(2 * w6, y, w6, kAlturaCampo, QStringLiteral("DESCONTO"), numero(t->vDesc()), Qt::AlignRight);
        campo(3 * w6, y, w6, kAlturaCampo, QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"), numero(t->vOutro()),
              Qt::AlignRight);
        campo(4 * w6, y, w6, kAlturaCampo, QStringLiteral("VALOR DO IPI"), numero(t->vIPI()), Qt::AlignRight);
        campo(5 * w6, y, w6, kAlturaCampo, QStringLiteral("VALOR TOTAL DA NOTA"), numero(t->vNF()),
              Qt::AlignRight, 7.5, true);
        return y + kAlturaCampo;
    }

    double transporte(double y)
    {
        TXMLTransp *tr = m_inf->transp();
        TXMLTransporta *t = tr->transporta();
        TXMLTVeiculo *v = tr->veicTransp();
        titulo(y, QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS"));
        y += kAlturaTitulo;
        campo(0, y, 70, kAlturaCampo, QStringLiteral("RAZÃO SOCIAL"), t->xNome());
        campo(70, y, 26, kAlturaCampo, QStringLiteral("FRETE POR CONTA"), modalidadeFrete(tr->modFrete()),
              Qt::AlignHCenter);
        campo(96, y, 24, kAlturaCampo, QStringLiteral("CÓDIGO ANTT"), v->RNTC(), Qt::AlignHCenter);
        campo(120, y, 24, kAlturaCampo, QStringLiteral("PLACA DO VEÍCULO"), v->placa(), Qt::AlignHCenter);
        campo(144, y, 10, kAlturaCampo, QStringLiteral("UF"), v->UF(), Qt::AlignHCenter);
        campo(154, y, 46, kAlturaCampo, QStringLiteral("CNPJ/CPF"), cnpjCpf(t->CNPJ(), t->CPF()),
              Qt::AlignHCenter);
        y += kAlturaCampo;
        campo(0, y, 96, kAlturaCampo, QStringLiteral("ENDEREÇO"), t->xEnder());
        campo(96, y, 48, kAlturaCampo, QStringLiteral("MUNICÍPIO"), t->xMun());
        campo(144, y, 10, kAlturaCampo, QStringLiteral("UF"), t->UF(), Qt::AlignHCenter);
        campo(154, y, 46, kAlturaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), t->IE(), Qt::AlignHCenter);
        y += kAlturaCampo;
        // Several volumes: their quantities and weights added, the first one's kind and marks.
        TXMLVolList *vols = tr->vol();
        Decimal qVol, pesoB, pesoL;
        int casasB = 3, casasL = 3;
        QString esp, marca, nVol;
        for (int i = 0; i < vols->Count(); ++i) {
            TXMLVol *vol = vols->item(i);
            qVol = qVol + Decimal::deTexto(vol->qVol()).value_or(Decimal());
            pesoB = pesoB + Decimal::deTexto(vol->pesoB()).value_or(Decimal());
            pesoL = pesoL + Decimal::deTexto(vol->pesoL()).value_or(Decimal());
            if (i == 0) {
                esp = vol->esp();
                marca = vol->marca();
                nVol = vol->nVol();
            }
        }
        const bool temVolume = vols->Count() > 0;
        campo(0, y, 30, kAlturaCampo, QStringLiteral("QUANTIDADE"),
              temVolume ? shell::FTextoNumero(qVol, 0) : QString(), Qt::AlignRight);
        campo(30, y, 40, kAlturaCampo, QStringLiteral("ESPÉCIE"), esp);
        campo(70, y, 40, kAlturaCampo, QStringLiteral("MARCA"), marca);
        campo(110, y, 30, kAlturaCampo, QStringLiteral("NUMERAÇÃO"), nVol);
        campo(140, y, 30, kAlturaCampo, QStringLiteral("PESO BRUTO"),
              temVolume ? shell::FTextoNumero(pesoB, casasB) : QString(), Qt::AlignRight);
        campo(170, y, 30, kAlturaCampo, QStringLiteral("PESO LÍQUIDO"),
              temVolume ? shell::FTextoNumero(pesoL, casasL) : QString(), Qt::AlignRight);
        return y + kAlturaCampo;
    }

    void itens(int pagina)
    {
        double y = inicioItens(pagina) - kAlturaTitulo - kAlturaCabecalhoItens;
        titulo(y, pagina == 0 ? QStringLiteral("DADOS DO PRODUTO/SERVIÇO")
                              : QStringLiteral("DADOS DO PRODUTO/SERVIÇO (CONTINUAÇÃO)"));
        y += kAlturaTitulo;
        const double fim = pagina + 1 == paginas() && pagina > 0 ? kFimPagina : fimItens(pagina);
        double x = 0;
        m_p->setFont(fonte(4.6, true));
        for (const Coluna &c : kColunas) {
            moldura(x, y, c.largura, kAlturaCabecalhoItens);
            m_p->drawText(r(x + 0.3, y, c.largura - 0.6, kAlturaCabecalhoItens),
                          Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(c.titulo));
            moldura(x, y + kAlturaCabecalhoItens, c.largura, fim - y - kAlturaCabecalhoItens);
            x += c.largura;
        }
        y += kAlturaCabecalhoItens;
        const QFont f = fonte(kPontosItem);
        m_p->setFont(f);
        for (const int i : m_paginas[size_t(pagina)]) {
            const LinhaItem &l = m_itens[size_t(i)];
            x = 0;
            for (int c = 0; c < int(std::size(kColunas)); ++c) {
                const Coluna &col = kColunas[c];
                if (c == kColunaDescricao) {
                    double yl = y + kFolgaItem / 2;
                    for (const QString &linha : l.descricao) {
                        m_p->drawText(r(x + 0.5, yl, col.largura - 1.0, kEntrelinhaItem),
                                      Qt::AlignLeft | Qt::AlignVCenter, linha);
                        yl += kEntrelinhaItem;
                    }
                } else {
                    m_p->drawText(r(x + 0.5, y + kFolgaItem / 2, col.largura - 1.0, kEntrelinhaItem),
                                  col.alinhamento | Qt::AlignVCenter, l.celulas[c]);
                }
                x += col.largura;
            }
            y += l.altura;
        }
    }

    void issqn()
    {
        double y = kFimPagina - kAlturaAdicionais - kAlturaIssqn;
        TXMLISSQNtot *t = m_inf->total()->ISSQNtot();
        titulo(y, QStringLiteral("CÁLCULO DO ISSQN"));
        y += kAlturaTitulo;
        const double w = kLargura / 4;
        campo(0, y, w, kAlturaCampo, QStringLiteral("INSCRIÇÃO MUNICIPAL"), m_inf->emit()->IM());
        campo(w, y, w, kAlturaCampo, QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), numero(t->vServ()),
              Qt::AlignRight);
        campo(2 * w, y, w, kAlturaCampo, QStringLiteral("BASE DE CÁLCULO DO ISSQN"), numero(t->vBC()),
              Qt::AlignRight);
        campo(3 * w, y, w, kAlturaCampo, QStringLiteral("VALOR DO ISSQN"), numero(t->vISS()), Qt::AlignRight);
    }

    void adicionais()
    {
        double y = kFimPagina - kAlturaAdicionais;
        titulo(y, QStringLiteral("DADOS ADICIONAIS"));
        y += kAlturaTitulo;
        const double h = kAlturaAdicionais - kAlturaTitulo;
        campo(0, y, 130, h, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), {});
        campo(130, y, 70, h, QStringLiteral("RESERVADO AO FISCO"), {});
        TXMLIde *ide = m_inf->ide();
        QStringList textos;
        if (ide->tpAmb() == u"2")
            textos << QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
        const QString contingencia = FTextoContingenciaDanfe(ide->tpEmis());
        if (!contingencia.isEmpty()) {
            QString c = contingencia;
            if (!ide->dhCont().isEmpty())
                c += QStringLiteral(" - ENTRADA EM CONTINGÊNCIA: ") + dataHora(ide->dhCont());
            if (!ide->xJust().isEmpty())
                c += QStringLiteral(" - JUSTIFICATIVA: ") + ide->xJust();
            textos << c;
        }
        TXMLInfAdic *ad = m_inf->infAdic();
        if (!ad->infAdFisco().isEmpty())
            textos << ad->infAdFisco();
        if (!ad->infCpl().isEmpty())
            textos << ad->infCpl();
        QFont f = fonte(6.2);
        QStringList linhas = quebra(textos.join(u'\n'), f, 128);
        // Long texts shrink before they are cut.
        while (linhas.size() * 2.6 > h - 3 && f.pointSizeF() > 4.5) {
            f.setPointSizeF(f.pointSizeF() - 0.3);
            linhas = quebra(textos.join(u'\n'), f, 128);
        }
        const double entrelinha = std::min(2.6, (h - 3) / std::max<qsizetype>(1, linhas.size()));
        m_p->setFont(f);
        double yl = y + 2.6;
        for (const QString &l : linhas) {
            if (yl + entrelinha > y + h)
                break;
            m_p->drawText(r(1, yl, 128, entrelinha), Qt::AlignLeft | Qt::AlignVCenter, l);
            yl += entrelinha;
        }
    }

    void semValorFiscal(int pagina)
    {
        if (m_inf->ide()->tpAmb() != u"2")
            return;
        const double y = inicioItens(pagina);
        m_p->setPen(QColor(190, 190, 190));
        m_p->setFont(fonte(30, true));
        m_p->drawText(r(0, y + 5, kLargura, 15), Qt::AlignCenter, QStringLiteral("SEM VALOR FISCAL"));
        m_p->setPen(Qt::black);
    }

    void desenhaPagina(int pagina)
    {
        if (pagina == 0)
            canhoto();
        cabecalho(pagina);
        if (pagina == 0) {
            double y = fimCabecalho(0);
            y = destinatario(y);
            y = faturas(y);
            y = impostos(y);
            transporte(y);
        }
        semValorFiscal(pagina);
        itens(pagina);
        if (pagina == 0) {
            issqn();
            adicionais();
        }
    }

    TXMLTNFe &m_nota;
    TXMLInfNFe *m_inf;
    ProtocoloDanfe m_protocolo;
    QPagedPaintDevice &m_dispositivo;
    QPainter *m_p = nullptr;
    double m_res = 300;
    QString m_chave = FChaveAcessoDanfe(m_nota);
    std::vector<LinhaItem> m_itens;
    std::vector<std::vector<int>> m_paginas;
};

} // namespace

QString FChaveAcessoDanfe(TXMLTNFe &nota)
{
    QString id = nota.infNFe()->Id();
    if (id.startsWith(u"NFe"))
        id = id.mid(3);
    return id;
}

QString FChaveEmGrupos(const QString &chave)
{
    QStringList grupos;
    for (qsizetype i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(u' ');
}

QString FTextoContingenciaDanfe(const QString &tpEmis)
{
    if (tpEmis == u"2")
        return QStringLiteral("DANFE EM CONTINGÊNCIA - FS, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS");
    if (tpEmis == u"3")
        return QStringLiteral("DANFE EMITIDO EM CONTINGÊNCIA - SCAN");
    if (tpEmis == u"4")
        return QStringLiteral("DANFE EM CONTINGÊNCIA - DPEC REGISTRADA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS "
                              "TÉCNICOS");
    if (tpEmis == u"5")
        return QStringLiteral("DANFE EM CONTINGÊNCIA - FS-DA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS");
    return {};
}

BarrasCodigo FBarrasCode128(const QString &dados)
{
    return impressao::FBarrasCodigo(BARCODE_CODE128, dados.toLatin1());
}

void PDesenhaDanfe(TXMLTNFe &nota, const ProtocoloDanfe &protocolo, QPagedPaintDevice &dispositivo)
{
    Danfe(nota, protocolo, dispositivo).desenha();
}

void PGeraDanfePdf(const QString &arquivoNFe, const ProtocoloDanfe &protocolo, const QString &arquivoPdf)
{
    std::shared_ptr<TXMLTNFe> nota;
    try {
        nota = LoadNFe(arquivoNFe);
    } catch (const ErroXml &e) {
        throw shell::ErroNegocio(QStringLiteral("Não foi possível ler a NF-e para o DANFE:\r\n") +
                                 e.mensagem());
    }
    QPdfWriter pdf(arquivoPdf);
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("CorvanePosto"));
    pdf.setTitle(QStringLiteral("DANFE ") + FChaveAcessoDanfe(*nota));
    PDesenhaDanfe(*nota, protocolo, pdf);
}

} // namespace nfe
