#include "clients/ui/ListasClientes.h"

#include "clients/ui/FolhaMm.h"

#include <QDateTime>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <functional>

namespace clientes {

namespace {

QString data(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna) ? QString() : l.data(coluna).toString(QStringLiteral("dd/MM/yyyy"));
}

QString t(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed();
}

void imprimeOuMostra(const QString &titulo, bool visualizar, QWidget *parent,
                     const std::function<void(QPrinter &)> &desenha)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    if (!visualizar) {
        desenha(impressora);
        return;
    }
    QPrintPreviewDialog previa(&impressora, parent);
    previa.setWindowTitle(titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { desenha(*p); });
    previa.exec();
}

void tracejado(Folha &f, double x1, double x2, double y)
{
    for (double x = x1; x < x2; x += 3)
        f.linha(x, y, std::min(x + 1.5, x2), y);
}

void cabecalhoClie(Folha &f, const ListaClientes &lista, int pagina, const QDateTime &emissao)
{
    f.caixa(0, 0, f.largura(), 17.2);
    f.fonte(8);
    f.texto(2, 2, QStringLiteral("NomeEmpresa ") + lista.empresa);
    f.texto(2, 10, QStringLiteral("NomeSistema ") + lista.sistema);
    f.textoDireita(f.largura() - 2, 2,
                   QStringLiteral("Emissão: ") + emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    f.textoDireita(f.largura() - 2, 10, QStringLiteral("Página: %1").arg(pagina));
    f.fonte(10, true, false, true);
    f.texto(0, 6, QStringLiteral("Listagem de Clientes"), f.largura(), 0, Qt::AlignHCenter);
}

void detalheClie(Folha &f, const ClienteListado &c, double y0)
{
    const db::Linha &l = c.linha;
    const double d = 100; // the right-hand column
    auto e = [&](double y, const QString &texto) { f.texto(2, y0 + y, texto); };
    auto dir = [&](double y, const QString &texto) { f.texto(d, y0 + y, texto); };
    f.fonte(8);
    e(0, QStringLiteral("Código: ") + t(l, u"CODCLIENTE") + QStringLiteral("   Nome: ") + t(l, u"NOME"));
    dir(0, QStringLiteral("Cliente Desde: ") + data(l, u"DT_CADASTRO"));
    e(5, QStringLiteral("Nome Fantasia: ") + t(l, u"NOMEFANTASIA"));
    e(13.5, QStringLiteral("Endereço: ") + t(l, u"ENDERECO"));
    dir(13.5, QStringLiteral("Estado: ") + t(l, u"ESTADO") + QStringLiteral("   Cep : ") + c.cep);
    e(18.3, QStringLiteral("Bairro: ") + t(l, u"BAIRRO"));
    dir(18.3, QStringLiteral("Cod. Cidade : ") + t(l, u"CODCIDADE") + u' ' + c.cidade);
    e(23, QStringLiteral("Telefone: ") + t(l, u"FONE") + QStringLiteral("   Fax: ") + t(l, u"FAX"));
    dir(23, QStringLiteral("Contato: ") + t(l, u"CONTATO"));
    dir(28, QStringLiteral("Data Nasc.: ") + data(l, u"DT_NASCIMENTO"));
    e(33.1, QStringLiteral("Tipo Pessoa: ") +
                (t(l, u"PESSOA_FJ") == u"F" ? QStringLiteral("Física") : QStringLiteral("Jurídica")) +
                QStringLiteral("   Insc. Estadual: ") + t(l, u"INSCEST"));
    dir(33.1, QStringLiteral("CGC/CPF: ") + c.cgcCpf);
    e(37.8, QStringLiteral("Status: ") + t(l, u"CODCLASCLI") + u' ' + c.status);
    dir(37.8, QStringLiteral("Segmento: ") + t(l, u"CODSEGMENTO") + u' ' + c.segmento);
    e(42.6, QStringLiteral("Vendedor: ") + t(l, u"CODVENDEND1") + u' ' + c.vendedor);
    dir(42.6, QStringLiteral("Transpt.: ") + t(l, u"CODTRANSPT") + u' ' + c.transportadora);
    e(47.4, QStringLiteral("Pr. Pagto.: ") + t(l, u"CODPRAZO") + u' ' + c.prazo);
    dir(47.4, QStringLiteral("E-Mail: ") + t(l, u"EMAIL"));
    e(52.1, QStringLiteral("Ct. Contábil: ") + t(l, u"CTCTBRED"));
    dir(52.1, QStringLiteral("Home Page: ") + t(l, u"HOMEPAGE"));
    e(60.3, QStringLiteral("Dados Complementares"));
    tracejado(f, 38, f.largura() - 2, y0 + 62.3);
    e(65.1, QStringLiteral("Rota: ") + t(l, u"CODROTA") + u' ' + c.rota);
    e(71.4, QStringLiteral("Tipo Venda: ") + t(l, u"TIPOVENDA") + u' ' + c.tipoVenda);
    e(77.8, QStringLiteral("Tipo Cliente: ") + (l.nulo(u"TIPOCLIENTE") ? QString() : t(l, u"TIPOCLIENTE")) +
                u' ' + c.tipoCliente);
    e(83.6, QStringLiteral("Status: ") + t(l, u"DCLASCLI"));
    e(88.9, QStringLiteral("Segmento:"));
    e(95, t(l, u"CAMPOLIVRE1"));
    dir(95, t(l, u"CAMPOLIVRE2"));
    e(101.3, t(l, u"CAMPOLIVRE3"));
    e(107.7, t(l, u"CAMPOLIVRE4"));
    tracejado(f, 2, 70, y0 + 113.9);
    f.texto(0, y0 + 111.9, QStringLiteral("< Endereço de Cobrança >"), f.largura(), 0, Qt::AlignHCenter);
    tracejado(f, f.largura() - 70, f.largura() - 2, y0 + 113.9);
    e(116.9, QStringLiteral("Endereço : ") + t(l, u"ENDERECOCOB"));
    e(123.3, QStringLiteral("Bairro : ") + t(l, u"BAIRROCOB"));
    dir(123.3, QStringLiteral("Estado : ") + t(l, u"ESTADOCOB") + QStringLiteral("   Cep : ") + c.cepCob);
    e(129.6, QStringLiteral("Cidade : ") + t(l, u"CODCIDADECOB") + u' ' + c.cidadeCob);
    tracejado(f, 2, 70, y0 + 138);
    f.texto(0, y0 + 136, QStringLiteral("< Endereço de Entrega >"), f.largura(), 0, Qt::AlignHCenter);
    tracejado(f, f.largura() - 70, f.largura() - 2, y0 + 138);
    e(140.2, QStringLiteral("Endereço : ") + t(l, u"ENDERECOENT"));
    e(146.6, QStringLiteral("Bairro : ") + t(l, u"BAIRROENT"));
    dir(146.6, QStringLiteral("Estado : ") + t(l, u"ESTADOENT") + QStringLiteral("   Cep : ") + c.cepEnt);
    e(152.9, QStringLiteral("Cidade : ") + t(l, u"CODCIDADEENT") + u' ' + c.cidadeEnt);
    e(159, QStringLiteral("Observação :"));
    f.texto(22, y0 + 159, l.texto(u"OBSERVACAO"), 184, 26);
    e(186.3, QStringLiteral("Grupos de Produtos"));
    e(191.3, c.grupos);
}

} // namespace

int TFFrmClie::desenha(QPagedPaintDevice &dispositivo) const
{
    if (m_lista.clientes.empty())
        return 0;
    Folha f(dispositivo, QPageSize::A4, 2);
    if (!f.inicia())
        return 0;
    const QDateTime emissao = QDateTime::currentDateTime();
    constexpr double cabecalho = 17.2, detalhe = 209.6;
    int pagina = 0;
    double y = 0;
    for (const ClienteListado &c : m_lista.clientes) {
        // The band does not fit under another: a client a page.
        if (pagina > 0)
            f.novaPagina();
        cabecalhoClie(f, m_lista, ++pagina, emissao);
        detalheClie(f, c, cabecalho + 1);
        y = cabecalho + 1 + detalhe;
        f.linha(0, y, f.largura(), y);
    }
    f.fonte(8);
    f.texto(2, y + 2, m_lista.total);
    f.termina();
    return pagina;
}

void TFFrmClie::imprime(bool visualizar, QWidget *parent) const
{
    imprimeOuMostra(QStringLiteral("Listagem de Clientes"), visualizar, parent,
                    [this](QPrinter &p) { desenha(p); });
}

int TFFrmRelParc::desenha(QPagedPaintDevice &dispositivo) const
{
    if (m_lista.clientes.empty())
        return 0;
    Folha f(dispositivo, QPageSize::A4, 10);
    if (!f.inicia())
        return 0;
    constexpr double cabecalho = 12.2, detalhe = 58.5;
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    int pagina = 0;
    double y = f.altura(); // forces the first header
    auto novaPagina = [&] {
        if (pagina > 0)
            f.novaPagina();
        ++pagina;
        f.fonte(11);
        f.texto(0, 0, m_lista.empresa, f.largura(), 0, Qt::AlignHCenter);
        f.fonte(9);
        f.texto(0, 6, hoje);
        f.texto(0, 6, QStringLiteral("Relatório Parcial de Clientes"), f.largura(), 0, Qt::AlignHCenter);
        f.textoDireita(f.largura(), 6, QStringLiteral("Página: %1").arg(pagina));
        y = cabecalho;
    };
    for (const ClienteListado &c : m_lista.clientes) {
        if (y + detalhe > f.altura())
            novaPagina();
        const db::Linha &l = c.linha;
        const double m = 88, d = 130; // the middle and right columns
        f.linha(0, y, f.largura(), y);
        f.fonte(8);
        auto at = [&](double x, double dy, const QString &texto) { f.texto(x, y + dy, texto); };
        at(0, 1.3, QStringLiteral("Razão Social: ") + t(l, u"CODCLIENTE") + u' ' + t(l, u"NOME"));
        at(0, 5.3, QStringLiteral("Nome Fantasia: ") + t(l, u"NOMEFANTASIA"));
        at(0, 10.6, QStringLiteral("CGC: ") + c.cgcCpf);
        at(m, 10.6, QStringLiteral("Inscrç./C.I.: ") + t(l, u"INSCEST"));
        at(d, 10.6, QStringLiteral("Bairro: ") + t(l, u"BAIRRO"));
        at(0, 15.9, QStringLiteral("Endereco: ") + t(l, u"ENDERECO"));
        at(d, 15.9, QStringLiteral("Estado: ") + t(l, u"ESTADO"));
        at(0, 21.2, QStringLiteral("Cidade: ") + c.cidade);
        at(m, 21.2, QStringLiteral("Implantação: ") + data(l, u"DT_CADASTRO"));
        at(d, 21.2, QStringLiteral("Classe: ") + c.status);
        at(0, 26, QStringLiteral("CEP: ") + c.cep);
        at(m, 26, QStringLiteral("Fones: ") + t(l, u"FONE"));
        at(d, 26,
           QStringLiteral("FAX: ") + t(l, u"FAX") + QStringLiteral("  Cel: ") + t(l, u"PREFIXCELULAR") +
               u' ' + t(l, u"CELULAR"));
        at(0, 31.5, QStringLiteral("Contato: ") + t(l, u"CONTATO"));
        at(m, 31.5, QStringLiteral("Status: ") + t(l, u"DCLASCLI"));
        at(0, 36.5, QStringLiteral("E-Mail: ") + t(l, u"EMAIL"));
        at(m, 36.5,
           QStringLiteral("Segmento: ") + (c.segmento.isEmpty()
                                               ? QString()
                                               : t(l, u"CODSEGMENTO") + QStringLiteral(" - ") + c.segmento));
        at(0, 42.1, QStringLiteral("Site: ") + t(l, u"HOMEPAGE"));
        at(m, 42.1, QStringLiteral("Observação: "));
        f.texto(m + 18, y + 42.1, l.texto(u"OBSERVACAO"), f.largura() - m - 18, 14);
        at(0, 47.4, QStringLiteral("Bloqueado: ") + t(l, u"CLIBLOQUEADO"));
        y += detalhe;
    }
    if (y + 8 > f.altura())
        novaPagina();
    f.fonte(8);
    f.texto(0, y + 2, m_lista.total);
    f.termina();
    return pagina;
}

void TFFrmRelParc::imprime(bool visualizar, QWidget *parent) const
{
    imprimeOuMostra(QStringLiteral("Relatório Parcial de Clientes"), visualizar, parent,
                    [this](QPrinter &p) { desenha(p); });
}

} // namespace clientes
