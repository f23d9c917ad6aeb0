#include "clients/ui/ImpressaoCreditos.h"

#include "clients/FichaCadastral.h"
#include "clients/ui/FolhaMm.h"
#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace clientes {

namespace {

QString data(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna) ? QString() : l.data(coluna).toString(QStringLiteral("dd/MM/yyyy"));
}

QString valor(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna)
               ? QString()
               : shell::FFormataNumero(QStringLiteral("###,###,##0.00"), l.decimal(coluna)).trimmed();
}

const char *kConsentimento = "Assumo inteira responsabilidade pelas informações prestadas e autorizo sua "
                             "confirmação. Comprometo-me a informar "
                             "ao crediário, em caso de mudança, meu novo endereço. Autorizo, nos termos do "
                             "parágrafo 2º, art 43 do código de "
                             "defesa do consumidor, o registro do meu débito, no serviço de proteção ao "
                             "crédito, caso haja inadimplência do "
                             "cumprimento de minha obrigação perante esta empresa.";

// One application: column header band at 3.4 mm, detail band at 19 mm (under the title band and
// the column header).
void desenhaFicha(Folha &f, const db::Linha &l, const TelefonesFicha &tel)
{
    const double cab = 3.4, det = 3.4 + 15.6;
    f.fonte(10);
    f.texto(4.2, cab + 2.1, shell::globais().NomeEmpresaPrincipal);
    f.texto(4.2, cab + 9.5, QStringLiteral("FICHA DO CLIENTE"));
    f.fonte(10, true);
    f.texto(55.0, cab + 9.5, shell::globais().UsuarioAtual);
    f.fonte(10);
    f.textoDireita(123.3 + 40, cab + 2.4, QStringLiteral("CLIENTE DESDE :"));
    f.textoDireita(123.3 + 40, cab + 8.7, QStringLiteral("RENOVAR :"));
    f.texto(164.6, cab + 2.4, data(l, u"DT_CADASTRO"));
    f.texto(164.6, cab + 8.7, data(l, u"DT_VALCAD"));

    const auto par = [&](double topo, const QString &rotulo, const QString &v, int pontos = 10,
                         bool negrito = false, bool sublinhado = false) {
        f.fonte(10);
        if (!rotulo.isEmpty()) {
            f.texto(2.6, det + topo, rotulo);
            f.texto(32.3, det + topo, QStringLiteral(":"));
        }
        f.fonte(pontos, negrito, sublinhado);
        f.texto(34.9, det + topo, v, 92, 0);
    };
    const auto direita = [&](double topo, const QString &rotulo, const QString &v, int pontos = 10,
                             bool negrito = false) {
        f.fonte(10);
        f.texto(129.0, det + topo, rotulo);
        f.texto(145.8, det + topo, QStringLiteral(":"));
        f.fonte(pontos, negrito);
        f.texto(147.6, det + topo, v, 42, 0);
    };
    const auto t = [&](QStringView c) { return l.texto(c); };
    par(6.3, QStringLiteral("Código"), t(u"CODCLIENTE"), 14, true);
    direita(6.3, QStringLiteral("Código"), t(u"CODCLIENTE"), 14, true);
    f.fonte(10);
    f.texto(2.6, det + 14.0, QStringLiteral("NOME"));
    f.texto(32.3, det + 14.0, QStringLiteral(":"));
    f.fonte(14, true);
    f.texto(34.9, det + 14.0, t(u"NOMECLI"), 151.6, 0);
    par(21.7, QStringLiteral("Dt. Cadastro"), data(l, u"DT_CADASTRO"));
    direita(21.7, QStringLiteral("Dt. Nasc."), data(l, u"DATANASCIMENTOCLI"));
    par(27.0, QStringLiteral("Cônjuge"), t(u"NOMECON"));
    direita(27.0, QStringLiteral("Dt. Nasc."), data(l, u"DATANASCIMENTOCON"));
    par(32.0, QStringLiteral("Endereço"), t(u"ENDERECORESCLI"));
    par(36.8, QStringLiteral("Bairro"), t(u"BAIRRORESCLI"));
    par(41.5, QStringLiteral("Cidade/UF"), t(u"CIDADEUF"));
    direita(41.5, QStringLiteral("CEP"), t(u"CEPRESCLI"));
    par(46.6, QStringLiteral("Telefone"), tel.telefone.isEmpty() ? t(u"TELEFONECLI") : tel.telefone);
    direita(46.6, QStringLiteral("Celular"), tel.celular.isEmpty() ? t(u"CELULARCLI") : tel.celular);
    par(51.6, QStringLiteral("Filiação"), t(u"NOMEMAECLI"));
    par(56.4, QString(), t(u"NOMEPAICLI"));
    par(61.4, QStringLiteral("CPF/CNPJ"), t(u"CGCCPFCLI"));
    par(66.7, QStringLiteral("Inscrição Est."), t(u"INSCEST"));
    direita(66.7, QStringLiteral("DI"), t(u"RGCLI"));
    par(72.0, QStringLiteral("Naturalidade"), t(u"NATURALIDADE"));
    par(77.0, QStringLiteral("Local Trabalho"), t(u"NOMEEMP"));
    direita(77.0, QStringLiteral("Fone"),
            tel.telefoneEmpresa.isEmpty() ? t(u"TELEFONEEMP") : tel.telefoneEmpresa);
    par(82.3, QStringLiteral("Endereço Trab."), t(u"ENDERECOEMP"));
    par(87.6, QString(), t(u"CIDADEUFEMP"));
    par(92.9, QStringLiteral("Cargo"), t(u"CARGOFUNCAOCLI"));
    par(99.0, QStringLiteral("Renda"), valor(l, u"RENDACLI"), 11);
    direita(99.0, QStringLiteral("CRÉDITO"), valor(l, u"LIMITECREDITO"), 14, true);
    par(105.3, QStringLiteral("Outras Rendas"), valor(l, u"OUTRASRENDASCLI"), 11);
    par(112.7, QStringLiteral("E-Mail"), t(u"EMAILCLI"), 10, false, true);
    par(117.5, QStringLiteral("Página Web"), t(u"HOMEPAGE"), 10, false, true);
    f.fonte(10);
    f.texto(2.6, det + 123.0, QStringLiteral("Observações"));
    f.texto(32.3, det + 123.0, QStringLiteral(":"));
    f.texto(34.9, det + 123.0, t(u"OBSERVACAO"), 114.3, 22.5);
    f.texto(2.6, det + 155.6,
            QStringLiteral(
                "Assinatura ________________________________________________________________________"));
    f.texto(6.3, det + 166.2, QString::fromUtf8(kConsentimento), 175.9, 21.4, Qt::AlignJustify);
    f.linha(1.3, det + 197.6, 1.3 + 186.3, det + 197.6);
    f.fonte(10, true);
    f.texto(62.2, det + 201.1, QStringLiteral("REFÊRENCIAS PESSOAIS/COMERCIAIS"), 70, 0, Qt::AlignHCenter);
    f.fonte(10);
    f.texto(4.2, det + 209.6, QStringLiteral("NOME DA REFERÊNCIA"));
    f.texto(122.8, det + 209.6, QStringLiteral("TELEFONES"));
    f.texto(4.2, det + 215.9, t(u"NOMEREF1"), 113.8, 0);
    f.texto(122.8, det + 215.9, t(u"TELEFONEREF1"), 52.9, 0);
    f.texto(4.2, det + 222.2, t(u"NOMEREF2"), 113.8, 0);
    f.texto(122.8, det + 222.2, t(u"TELEFONEREF2"), 52.9, 0);
}

} // namespace

ReciboCredito FLeReciboCredito(db::Conexao &conexao, const Credito &c)
{
    ReciboCredito r;
    const db::Resultado l = conexao.consultar(
        QStringLiteral(
            "SELECT C.CODCLIENTE, CL.NOME, C.DATAMOVIMENTO, C.VALORMOVIMENTO, C.USUARIOINC, C.DATAHORAINC, "
            "C.DOCUMENTO FROM CREDITOS C LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE WHERE "
            "C.CODCLIENTE = :PC AND C.CODEMPRESA = :PE AND C.DOCUMENTO = :PD AND C.TIPODOCUMENTO = :PT "
            "AND C.TIPOREGISTRO = 'C'"),
        {{QStringLiteral("PC"), c.codCliente},
         {QStringLiteral("PE"), c.codEmpresa},
         {QStringLiteral("PD"), c.documento},
         {QStringLiteral("PT"), c.tipoDocumento}});
    if (l.vazio())
        return r;
    const db::Linha &x = l.primeira();
    r.cliente = (x.texto(u"CODCLIENTE") + QStringLiteral(" - ") + x.texto(u"NOME")).left(71);
    r.data = x.data(u"DATAMOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
    r.valor = shell::FFormataNumero(QStringLiteral("#,###,##0.00"), x.decimal(u"VALORMOVIMENTO")).trimmed();
    r.documento = x.texto(u"DOCUMENTO");
    r.usuario = (x.texto(u"USUARIOINC") + QStringLiteral(" - ") +
                 x.dataHora(u"DATAHORAINC").toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss")))
                    .left(40);
    return r;
}

void PDesenhaReciboCredito(QPagedPaintDevice &dispositivo, const ReciboCredito &r)
{
    Folha f(dispositivo);
    if (!f.inicia())
        return;
    const std::pair<const char *, QString> linhas[] = {{"Cliente................:", r.cliente},
                                                       {"Vencimento/Data:", r.data},
                                                       {"Valor Crédito......:", r.valor},
                                                       {"Documento.........:", r.documento}};
    double y = 5;
    for (const auto &[rotulo, v] : linhas) {
        f.caixa(0, y, 190, 8);
        f.fonte(10, true);
        f.texto(2, y + 1.5, QString::fromUtf8(rotulo));
        f.fonte(10);
        f.texto(40, y + 1.5, v);
        y += 8;
    }
    f.caixa(0, y + 2, 190, 30);
    f.linha(45, y + 22, 145, y + 22);
    f.texto(45, y + 24, r.usuario, 100, 0, Qt::AlignHCenter);
    f.termina();
}

int PDesenhaFichas(db::Conexao &conexao, QPagedPaintDevice &dispositivo, const QString &codCliente,
                   const TelefonesFicha &telefones)
{
    const db::Resultado r = FConsultaImpressaoFicha(conexao, codCliente);
    Folha f(dispositivo);
    if (!f.inicia())
        return 0;
    int paginas = 0;
    for (const db::Linha &l : r) {
        if (paginas > 0)
            f.novaPagina();
        desenhaFicha(f, l, telefones);
        ++paginas;
    }
    f.termina();
    return paginas;
}

void PMostraReciboCredito(db::Conexao &conexao, const Credito &c, QWidget *parent)
{
    const ReciboCredito r = FLeReciboCredito(conexao, c);
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, parent);
    previa.setWindowTitle(QStringLiteral("Recibo de Crédito"));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { PDesenhaReciboCredito(*p, r); });
    previa.exec();
}

void PImprimeFicha(db::Conexao &conexao, const QString &codCliente, bool visualizar,
                   const TelefonesFicha &telefones, QWidget *parent)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Corvane - Ficha Cadastral"));
    if (!visualizar) {
        PDesenhaFichas(conexao, impressora, codCliente, telefones);
        return;
    }
    QPrintPreviewDialog previa(&impressora, parent);
    previa.setWindowTitle(QStringLiteral("Corvane - Ficha Cadastral"));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { PDesenhaFichas(conexao, *p, codCliente, telefones); });
    previa.exec();
}

} // namespace clientes
