#include "ChecagemProduto.h"

#include "products/CadProd.h"
#include "products/DescricaoCadProd.h"
#include "products/GravaProduto.h"
#include "products/MensagensProdutos.h"
#include "products/NumeracaoProduto.h"
#include "products/Precos.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

using shell::TipoMensagem;
using RV = shell::Recusa;

QString tx(const ProdutoModelo &m, const char *coluna)
{
    const auto it = m.valores.find(QLatin1String(coluna));
    return it == m.valores.end() ? QString() : db::paraTexto(it->second).trimmed();
}

QString FTextoInicioPromocao(const ProdutoModelo &m)
{
    const auto it = m.valores.find(QStringLiteral("DATAINIPROMO"));
    if (it != m.valores.end())
        if (const auto *texto = std::get_if<QString>(&it->second))
            return *texto;
    return m.DataIniPromocao ? m.DataIniPromocao->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Decimal num(const ProdutoModelo &m, const char *coluna)
{
    const auto it = m.valores.find(QLatin1String(coluna));
    return it == m.valores.end() ? Decimal() : db::paraDecimal(it->second);
}

QString det(const ProdutoModelo &m, const char *coluna)
{
    const auto it = m.detalhe.find(QLatin1String(coluna));
    return it == m.detalhe.end() ? QString() : db::paraTexto(it->second).trimmed();
}

Decimal detNum(const ProdutoModelo &m, const char *coluna)
{
    const auto it = m.detalhe.find(QLatin1String(coluna));
    return it == m.detalhe.end() ? Decimal() : db::paraDecimal(it->second);
}

namespace {

void limpaProdutoBaixa(ProdutoModelo &m)
{
    m.valores[QStringLiteral("CODPRODBAIXA")] = QString();
    m.valores[QStringLiteral("FATORCONVBAIXA")] = Decimal();
    m.valores[QStringLiteral("MULTDIVBAIXA")] = QString();
}

const char *kNomesGrade[] = {"", "comum", "especial", "composta"};

bool servico(const ProdutoModelo &m)
{
    return m.TipoProd.trimmed() == u"S";
}

bool temProdutoBaixa(const ProdutoModelo &m)
{
    return !tx(m, "CODPRODBAIXA").isEmpty();
}

bool loteS(const ParametrosProduto &p, const ProdutoModelo &m)
{
    return p.controleLote && m.ControleLote.trimmed() == u"S";
}

bool serieS(const ParametrosProduto &p, const ProdutoModelo &m)
{
    return p.controleSerie && m.ControleSerie.trimmed() == u"S";
}

RV info(const QString &texto, const QString &campo, const QString &pagina = PaginaDadosIniciais)
{
    return recusaDoProduto(texto, campo, TipoMensagem::Informacao, pagina);
}

QString m1(const ProdutoModelo &m, const char *fim)
{
    return QStringLiteral("O Produto ") + m.Descricao + QStringLiteral(" não poderá utilizar ") +
           QString::fromUtf8(fim);
}

bool existeLinha(db::Conexao &c, const QString &sql, const QString &valor)
{
    return !c.consultar(sql, {{QStringLiteral("PVALOR"), valor}}).vazio();
}

} // namespace

ProdutoGravado FProdutoGravado(db::Conexao &conexao, const QString &codProd)
{
    ProdutoGravado g;
    if (codProd.trimmed().isEmpty() || codProd.trimmed().size() > 6)
        return g;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DESCRICAO, TIPOPROD, CODPRODBAIXA, CONTROLESERIE, CONTROLELOTE, GRADE, FRACIONADO "
            "FROM PRODUTO WHERE CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd.trimmed()}});
    if (r.vazio())
        return g;
    const db::Linha &l = r.primeira();
    g.existe = true;
    g.descricao = l.texto(u"DESCRICAO").trimmed();
    g.tipoProd = l.texto(u"TIPOPROD").trimmed();
    g.codProdBaixa = l.texto(u"CODPRODBAIXA").trimmed();
    // An empty stored control counts as "N".
    g.controleSerie = l.texto(u"CONTROLESERIE").trimmed().isEmpty() ? QStringLiteral("N")
                                                                    : l.texto(u"CONTROLESERIE").trimmed();
    g.controleLote = l.texto(u"CONTROLELOTE").trimmed().isEmpty() ? QStringLiteral("N")
                                                                  : l.texto(u"CONTROLELOTE").trimmed();
    g.grade = int(l.inteiro(u"GRADE"));
    g.fracionado = l.texto(u"FRACIONADO").trimmed() == u"S";
    return g;
}

bool FTemMovimentoSerie(db::Conexao &conexao, const QString &codProd)
{
    return existeLinha(conexao, QStringLiteral("SELECT FIRST 1 1 AS X FROM CONTSER WHERE CODPROD = :PVALOR"),
                       codProd);
}

bool FExisteMovimentoGrade(db::Conexao &conexao, const QString &codProd, const QStringList &grades,
                           const QString &codEmpresa)
{
    if (codProd.trimmed().isEmpty() || grades.isEmpty())
        return false;
    // One bound parameter per grade.
    QStringList marcas;
    for (int i = 0; i < grades.size(); ++i)
        marcas << QStringLiteral(":G%1").arg(i);
    db::Comando cmd =
        conexao.preparar(QStringLiteral("SELECT FIRST 1 1 AS X FROM MVGERAL WHERE CODPROD = :PCODPROD "
                                        "AND CODEMPRESA = :PCODEMPRESA AND CODGRADE IN (%1)")
                             .arg(marcas.join(u',')));
    cmd.bind(u"PCODPROD", codProd.trimmed()).bind(u"PCODEMPRESA", codEmpresa);
    for (int i = 0; i < grades.size(); ++i)
        cmd.bind(QStringLiteral("G%1").arg(i), grades[i]);
    return !cmd.executar().vazio();
}

bool FComponenteDeKit(db::Conexao &conexao, const QString &codProd)
{
    return existeLinha(
        conexao, QStringLiteral("SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODPROD = :PVALOR"), codProd);
}

bool FProdutoKit(db::Conexao &conexao, const QString &codProd)
{
    return existeLinha(
        conexao, QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :PVALOR"), codProd);
}

QStringList FGradesGravadas(db::Conexao &conexao, const QString &codProd)
{
    QStringList g;
    if (codProd.trimmed().isEmpty())
        return g;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD ORDER BY CODGRADE"),
             {{QStringLiteral("PCODPROD"), codProd.trimmed()}}))
        g << l.texto(u"CODGRADE").trimmed();
    return g;
}

namespace {

int unidadesAlternativas(db::Conexao &conexao, const ProdutoModelo &m)
{
    if (m.Grades.UnidadesPendentes)
        return int(m.Grades.UnidadesPendentes->size());
    if (m.CodProd.trimmed().isEmpty())
        return 0;
    return int(conexao
                   .consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUNID WHERE CODPROD = :PCODPROD"),
                              {{QStringLiteral("PCODPROD"), m.CodProd.trimmed()}})
                   .primeira()
                   .inteiro(u"N"));
}

} // namespace

bool VerificaUnidades(db::Conexao &conexao, const ProdutoModelo &m)
{
    return unidadesAlternativas(conexao, m) > 1;
}

// ---- stock controls

shell::Recusa FControlesCompativeis(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                                    const QString &controle)
{
    if (m.Opcao != u"I" && p.controleSerie) {
        const ProdutoGravado g = FProdutoGravado(conexao, m.CodProd);
        const QString serie =
            m.ControleSerie.trimmed().isEmpty() ? QStringLiteral("N") : m.ControleSerie.trimmed();
        if (g.existe && serie != g.controleSerie && FTemMovimentoSerie(conexao, m.CodProd))
            return recusaDoProduto(
                QStringLiteral("Não será possível modificar o controle de série\r   deste produto, pois "
                               "ja existe movimentação\r                 de série para ele."),
                QStringLiteral("ControleSerie"), TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    if (m.Opcao != u"I" && m.Opcao != u"A")
        return {};
    const bool grade = m.tipoGrade() > 0;
    if (controle == u"GRADE" && grade) {
        RV r;
        if (loteS(p, m))
            r = info(m1(m, "\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Lote\"."), "Grade");
        else if (!p.modoOtica && temProdutoBaixa(m))
            r = info(m1(m, "\"Controle de Grade\" pois o mesmo já utiliza \"Produto a baixar\"."), "Grade");
        else if (serieS(p, m))
            r = info(m1(m, "\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Série\"."), "Grade");
        if (r.recusada())
            m.Grade.fill(false);
        return r;
    }
    if (controle == u"LOTE" && loteS(p, m)) {
        RV r;
        if (serieS(p, m))
            r = info(m1(m, "\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Série\"."),
                     "ControleLote");
        else if (temProdutoBaixa(m))
            r = info(m1(m, "\"Controle de Lote\" pois o mesmo já utiliza \"Produto a baixar\"."),
                     "ControleLote");
        else if (grade)
            r = info(m1(m, "\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Grade\"."),
                     "ControleLote");
        if (r.recusada())
            m.ControleLote.clear();
        return r;
    }
    if (controle == u"SERIE" && serieS(p, m)) {
        RV r;
        if (loteS(p, m))
            r = info(m1(m, "\"Controle de Série\" pois o mesmo já utiliza \"Controle de Lote\"."),
                     "ControleSerie");
        else if (temProdutoBaixa(m))
            r = info(m1(m, "\"Controle de Série\" pois o mesmo já utiliza \"Produto a baixar\"."),
                     "ControleSerie");
        else if (grade)
            r = info(m1(m, "\"Controle de Série\" pois o mesmo já utiliza \"Controle de Grade\"."),
                     "ControleSerie");
        if (r.recusada())
            m.ControleSerie.clear();
        return r;
    }
    if (controle == u"CODPRODBAIXA" && temProdutoBaixa(m)) {
        RV r;
        if (loteS(p, m))
            r = info(m1(m, "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Lote\"."),
                     "CodProdBaixa");
        else if (serieS(p, m))
            r = info(m1(m, "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Série\"."),
                     "CodProdBaixa");
        else if (!p.modoOtica && grade)
            r = info(m1(m, "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Grade\"."),
                     "CodProdBaixa");
        if (r.recusada())
            limpaProdutoBaixa(m);
        return r;
    }
    return {};
}

shell::Recusa FBaixadoPorOutro(db::Conexao &conexao, ProdutoModelo &m, const QString &controle)
{
    const QString cod = m.CodProd.trimmed();
    if (cod.isEmpty())
        return {};
    const char *fim = nullptr;
    QString campo;
    if (controle == u"PRODUTOBAIXAR") {
        fim = "\"Produto Baixar\" pois o mesmo é baixado pelo produto ";
        campo = QStringLiteral("CodProdBaixa");
    } else if (controle == u"LOTE") {
        fim = "\"Controle de Lote\" pois o mesmo é baixado pelo produto ";
        campo = QStringLiteral("ControleLote");
    } else if (controle == u"SERIE") {
        fim = "\"Controle de Série\" pois o mesmo é baixado pelo produto ";
        campo = QStringLiteral("ControleSerie");
    } else if (controle == u"GRADE") {
        fim = "\"Controle de Grade\" pois o mesmo é baixado pelo produto ";
        campo = QStringLiteral("Grade");
    } else {
        return {};
    }
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODPROD, DESCRICAO FROM PRODUTO WHERE CODPRODBAIXA = :PCODPROD ORDER BY CODPROD"),
        {{QStringLiteral("PCODPROD"), cod}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    if (controle == u"PRODUTOBAIXAR")
        limpaProdutoBaixa(m);
    else if (controle == u"LOTE")
        m.ControleLote.clear();
    else if (controle == u"SERIE")
        m.ControleSerie.clear();
    return info(QStringLiteral("O Produto ") + cod + QStringLiteral(" - ") + m.Descricao +
                    QStringLiteral(" não poderá utilizar ") + QString::fromUtf8(fim) +
                    l.texto(u"CODPROD").trimmed() + QStringLiteral(" - ") + l.texto(u"DESCRICAO").trimmed() +
                    u'.',
                campo);
}

shell::Recusa FValidaProdutoBaixa(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m)
{
    const QString baixa = tx(m, "CODPRODBAIXA");
    if (baixa.isEmpty())
        return {};
    const ProdutoGravado outro = FProdutoGravado(conexao, baixa);
    QString texto;
    const QString nomeOutro = baixa + QStringLiteral(" - ") + outro.descricao;
    auto m5 = [&](const char *fim) {
        return QStringLiteral("O Produto ") + m.CodProd.trimmed() + QStringLiteral(" - ") + m.Descricao +
               QStringLiteral(" não poderá utilizar o produto ") + nomeOutro + QString::fromUtf8(fim);
    };
    if (unidadesAlternativas(conexao, m) > 0)
        texto =
            QStringLiteral("O Produto ") + m.Descricao +
            QStringLiteral(" não poderá utilizar \"Produto Baixar\" pois o mesmo está utilizando Múltiplas "
                           "Unidades.");
    else if (!outro.codProdBaixa.isEmpty())
        texto = QStringLiteral("O Produto ") + nomeOutro +
                QStringLiteral(
                    " não poderá ser utilizado como \"Produto Baixar\" pois o mesmo baixa o produto ") +
                outro.codProdBaixa + QStringLiteral(" - ") +
                FProdutoGravado(conexao, outro.codProdBaixa).descricao + u'.';
    else if (outro.controleSerie == u"S")
        texto = m5(" pois o mesmo utiliza \"Controle de Série\".");
    else if (outro.controleLote == u"S")
        texto = m5(" pois o mesmo utiliza \"Controle de Lote\".");
    else if (!p.modoOtica && outro.grade > 0)
        texto = m5(" pois o mesmo utiliza \"Controle de Grade\".");
    if (texto.isEmpty())
        return {};
    limpaProdutoBaixa(m);
    return info(texto, QStringLiteral("CodProdBaixa"));
}

namespace {

// Lot and serial control: the same S/N answer, each with its own texts and stored value.
struct ControleSN
{
    QString ProdutoModelo::*valor;
    QString (*gravado)(const ProdutoGravado &);
    const char *campo, *tipo, *branco, *sn, *movimentado, *fracionado;
};

shell::Recusa FControleSN(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                          const ControleSN &c)
{
    const QString campo = QLatin1String(c.campo);
    QString &valor = m.*c.valor;
    const QString v = valor.trimmed().toUpper();
    if (v.isEmpty())
        return recusaDoProduto(QString::fromUtf8(c.branco), campo);
    if (v != u"S" && v != u"N") {
        valor.clear();
        return recusaDoProduto(QString::fromUtf8(c.sn), campo);
    }
    valor = v;
    if (m.Opcao == u"A") {
        const ProdutoGravado g = FProdutoGravado(conexao, m.CodProd);
        if (g.existe && v != c.gravado(g) && FMovimentado(conexao, m.CodProd.trimmed(), false)) {
            valor = c.gravado(g);
            return recusaDoProduto(QString::fromUtf8(c.movimentado), campo);
        }
    }
    if (v != u"S")
        return {};
    if (m.Fracionado) {
        valor.clear();
        return recusaDoProduto(QString::fromUtf8(c.fracionado), campo);
    }
    RV r = FBaixadoPorOutro(conexao, m, QLatin1String(c.tipo));
    if (r.recusada())
        return r;
    if (QLatin1String(c.tipo) == u"SERIE" &&
        (FProdutoKit(conexao, m.CodProd.trimmed()) || FComponenteDeKit(conexao, m.CodProd.trimmed()))) {
        valor = QStringLiteral("N");
        return info(
            QStringLiteral("Este produto e um kit ou componente de um kit e não poderá controlar série."),
            campo);
    }
    return FControlesCompativeis(conexao, p, m, QLatin1String(c.tipo));
}

} // namespace

shell::Recusa ControleLoteExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m)
{
    if (!p.controleLote)
        return {};
    static const ControleSN lote{
        .valor = &ProdutoModelo::ControleLote,
        .gravado = [](const ProdutoGravado &g) { return g.controleLote; },
        .campo = "ControleLote",
        .tipo = "LOTE",
        .branco = "Controle de lote não pode ficar em branco.",
        .sn = "Para informar o controle de lote do produto, \rdigite <S> - para sim ou <N> - para não.",
        .movimentado = "Já foram feitas movimentações para este produto\r não será possível modificar seu "
                       "controle de lote.",
        .fracionado = "Produto que utiliza controle de lote não pode ser fracionado."};
    return FControleSN(conexao, p, m, lote);
}

shell::Recusa ControleSerieExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m)
{
    if (!p.controleSerie)
        return {};
    static const ControleSN serie{
        .valor = &ProdutoModelo::ControleSerie,
        .gravado = [](const ProdutoGravado &g) { return g.controleSerie; },
        .campo = "ControleSerie",
        .tipo = "SERIE",
        .branco = "Controle de série não pode ficar em branco.",
        .sn = "Para informar o controle de série do produto, \rdigite <S> - para sim ou <N> - para não.",
        .movimentado = "Já foram feitas movimentações para este produto\r não será possível modificar seu "
                       "controle de serie.",
        .fracionado = "Produto que utiliza controle de série não pode ser fracionado."};
    return FControleSN(conexao, p, m, serie);
}

shell::Recusa FatorConvBaixaExit2(db::Conexao &conexao, ProdutoModelo &m)
{
    const QString baixa = tx(m, "CODPRODBAIXA");
    if (baixa.isEmpty())
        return {};
    const QString campo = QStringLiteral("FatorConvBaixa");
    const Decimal fator = num(m, "FATORCONVBAIXA");
    auto recusa = [&](const QString &texto) {
        m.valores[QStringLiteral("FATORCONVBAIXA")] = Decimal();
        return recusaDoProduto(texto, campo);
    };
    if (shell::FArredonda(5, fator).zero())
        return recusa(QStringLiteral("Fator de conversão não pode ficar em branco."));
    const bool fracao = !(fator.arredondado(0, Decimal::Arredondamento::Truncar) == fator);
    if (fracao && !FProdutoGravado(conexao, baixa).fracionado)
        return recusa(QStringLiteral("O produto a baixar não pode ser fracionado."));
    return {};
}

shell::Recusa MultDivBaixaExit2(ProdutoModelo &m)
{
    if (!temProdutoBaixa(m))
        return {};
    const QString campo = QStringLiteral("MultDivBaixa");
    const QString v = tx(m, "MULTDIVBAIXA").toUpper();
    if (v.isEmpty())
        return recusaDoProduto(QStringLiteral("Campo multiplica/divide não pode Ficar em Branco."), campo);
    if (v != u"M" && v != u"D")
        return recusaDoProduto(produtos::kMsgFatorMultiplicaOuDivide, campo);
    m.valores[QStringLiteral("MULTDIVBAIXA")] = v;
    return {};
}

shell::Recusa FPodeMarcarFracionado(const ParametrosProduto &p, ProdutoModelo &m)
{
    if (!m.Fracionado)
        return {};
    RV r;
    if (serieS(p, m))
        r = recusaDoProduto(QStringLiteral("Produto fracionado não pode utilizar controle de série."),
                            QStringLiteral("Fracionado"));
    else if (loteS(p, m))
        r = recusaDoProduto(QStringLiteral("Produto fracionado não pode utilizar controle de lote."),
                            QStringLiteral("Fracionado"));
    if (r.recusada())
        m.Fracionado = false;
    return r;
}

shell::Recusa FValidaLoteEntrega(const ParametrosProduto &p, const ProdutoModelo &m)
{
    if (p.controleEntrega && num(m, "LIMINILOTEENTREGA") > num(m, "LIMFIMLOTEENTREGA"))
        return recusaDoProduto(QStringLiteral("Limite final para o lote de entrega inválido."),
                               QStringLiteral("LimFimLoteEntrega"));
    return {};
}

std::vector<shell::Aviso> PAvisaMovimentoBaixa(db::Conexao &conexao, const ParametrosProduto &p,
                                               const ProdutoModelo &m, const EstadoProduto &e)
{
    std::vector<shell::Aviso> avisos;
    if (e.okComFoco || m.Opcao != u"A" || m.CodProd.trimmed().isEmpty())
        return avisos;
    const ProdutoGravado g = FProdutoGravado(conexao, m.CodProd);
    const QString typed = tx(m, "CODPRODBAIXA");
    if (!g.codProdBaixa.isEmpty() && g.codProdBaixa != typed) {
        QStringList grades = FGradesGravadas(conexao, g.codProdBaixa);
        grades << QStringLiteral("0000");
        if (FExisteMovimentoGrade(conexao, g.codProdBaixa, grades, p.codEmpresa))
            avisos.push_back(
                {TipoMensagem::Aviso,
                 QStringLiteral("O produto a baixar ") + g.codProdBaixa + QStringLiteral(" - ") +
                     FProdutoGravado(conexao, g.codProdBaixa).descricao +
                     QStringLiteral(" já possui movimentações pelo produto principal.\rA alteração deste "
                                    "poderá causar inconsistência de estoque.")});
    } else if (g.codProdBaixa.isEmpty() && !typed.isEmpty()) {
        QStringList grades = FGradesGravadas(conexao, m.CodProd);
        grades << QStringLiteral("0000");
        if (FExisteMovimentoGrade(conexao, m.CodProd, grades, p.codEmpresa))
            avisos.push_back(
                {TipoMensagem::Aviso,
                 QStringLiteral("O produto principal já possui movimentações.\rAlterando este para baixar "
                                "em outro produto poderá causar inconsistência de estoque.")});
    }
    return avisos;
}

shell::Recusa CodProdBaixaExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                                EstadoProduto &e)
{
    const QString campo = QStringLiteral("CodProdBaixa");
    QString baixa = tx(m, "CODPRODBAIXA");
    e.gradeBaixarHabilitado = false;
    if (baixa.isEmpty()) {
        RV r;
        r.avisos = PAvisaMovimentoBaixa(conexao, p, m, e);
        return r;
    }
    baixa = shell::FZeroEsquerda(baixa, 6);
    m.valores[QStringLiteral("CODPRODBAIXA")] = baixa;
    const ProdutoGravado outro = FProdutoGravado(conexao, baixa);
    auto recusa = [&](const QString &texto) {
        limpaProdutoBaixa(m);
        return recusaDoProduto(texto, campo, TipoMensagem::Aviso, PaginaDadosIniciais);
    };
    if (!outro.existe)
        return recusa(kMsgProdutoBaixarNaoCadastrado);
    if (outro.tipoProd == u"S")
        return recusa(QStringLiteral("O produto a baixar não pode ser do tipo serviço."));
    if (baixa == m.CodProd.trimmed())
        return recusa(QStringLiteral("O produto a baixar não pode ser igual ao produto principal."));
    RV r = FValidaProdutoBaixa(conexao, p, m);
    if (r.aceita())
        r = FBaixadoPorOutro(conexao, m, QStringLiteral("PRODUTOBAIXAR"));
    if (r.aceita())
        r = FControlesCompativeis(conexao, p, m, QStringLiteral("CODPRODBAIXA"));
    if (r.recusada())
        return r;
    const int tipo = m.tipoGrade();
    if ((m.Opcao == u"I" || m.Opcao == u"A") && tipo > 0 && !m.Grades.temGrades())
        return recusaDoProduto(
            QStringLiteral("O produto corrente não possui grade cadastrada. \rFavor cadastrar antes de "
                           "selecionar o produto baixar."),
            campo);
    if (tipo > 0 && outro.grade < 1)
        return recusa(
            QStringLiteral("O produto principal controla grade, portanto poderá baixar somente em outro que "
                           "também controle grade."));
    if (tipo == 0 && outro.grade > 0)
        return recusa(
            QStringLiteral("O produto principal não controla grade, portanto poderá baixar somente em outro "
                           "que também não controle grade."));
    if (tipo > 0 && outro.grade != tipo) {
        const QString nome = QString::fromLatin1(kNomesGrade[tipo]);
        return recusa(
            QStringLiteral("O produto principal controla grade do tipo %1, portanto poderá baixar \rsomente "
                           "em outro que também controle grade %1.")
                .arg(nome));
    }
    // The relation the clerk chose for this code stays; rebuilding it at every Enter would lose it.
    if (!e.okComFoco && m.Grades.temGrades() && baixa != e.codProdBaixaRelacao) {
        const ProdutoGravado gravado = FProdutoGravado(conexao, m.CodProd.trimmed());
        if (gravado.existe && gravado.codProdBaixa == baixa) {
            m.Grades.GradesBaixar.PLimpa();
            m.Grades.GradesBaixar.PCarrega(conexao, m.CodProd.trimmed(), true);
        } else {
            PCarregaGradesBaixar(conexao, m);
        }
        e.codProdBaixaRelacao = baixa;
    }
    RV ok;
    ok.avisos = PAvisaMovimentoBaixa(conexao, p, m, e);
    e.gradeBaixarHabilitado = outro.grade > 0 && tipo > 0 && tipo != 2 && m.Grades.temGrades() &&
                              m.Opcao == u"A" && !FGradesGravadas(conexao, m.CodProd).isEmpty();
    return ok;
}

shell::Recusa FPodeMarcarGrade(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m, int tipo)
{
    if (tipo < 1 || tipo > 3)
        return {};
    m.Grade.fill(false);
    m.Grade[std::size_t(tipo - 1)] = true;
    auto desmarca = [&](RV r) {
        m.Grade.fill(false);
        return r;
    };
    RV r = FBaixadoPorOutro(conexao, m, QStringLiteral("GRADE"));
    if (r.recusada())
        return desmarca(r);
    r = FControlesCompativeis(conexao, p, m, QStringLiteral("GRADE"));
    if (r.recusada())
        return r;
    if (servico(m))
        return desmarca(
            info(QStringLiteral("Este produto é um serviço e não poderá controlar grade."), "Grade"));
    const QString cod = m.CodProd.trimmed();
    if (!cod.isEmpty() && (FProdutoKit(conexao, cod) || FComponenteDeKit(conexao, cod)))
        return desmarca(info(
            QStringLiteral("Este produto e um kit ou componente de um kit e não poderá controlar grade."),
            "Grade"));
    const ProdutoGravado g = FProdutoGravado(conexao, cod);
    auto voltaGravada = [&] {
        m.Grade.fill(false);
        if (g.grade >= 1 && g.grade <= 3)
            m.Grade[std::size_t(g.grade - 1)] = true;
    };
    if (m.Opcao == u"A" && (g.grade == 1 || g.grade == 3) && g.grade != tipo) {
        if (FExisteMovimentoGrade(conexao, cod, FGradesGravadas(conexao, cod), p.codEmpresa)) {
            voltaGravada();
            return info(
                QStringLiteral("Atenção!\rExiste movimentações para as grades deste produto.\rTipo de grade "
                               "do produto não pode ser alterado."),
                "Grade");
        }
        return {};
    }
    if (FExisteMovimentoGrade(conexao, cod, {QStringLiteral("0000")}, p.codEmpresa)) {
        voltaGravada();
        return recusaDoProduto(
            QStringLiteral("Existe movimentações para este produto.\rNão é possivel incluir grades."),
            QStringLiteral("Grade"), TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    return {};
}

namespace {

bool abreGradeESegue(const ProdutoModelo &m, const EstadoProduto &e)
{
    return e.gradeAnterior != 0 && e.gradeAnterior != m.tipoGrade() && !e.gradeConfirmada;
}

} // namespace

QString FPerguntaGrade(const ProdutoModelo &m, const EstadoProduto &e)
{
    if (abreGradeESegue(m, e) || m.tipoGrade() <= 0 || m.Grades.temGrades())
        return {};
    return QStringLiteral("O produto ") + m.Descricao + QStringLiteral(" não possui grade cadastrada.") +
           QStringLiteral("\rCaso não seja cadastrado uma grade para o produto, o mesmo será "
                          "salvo como produto sem grade.\rDeseja cadastrar uma grade?");
}

ConfirmacaoGrade FConfirmaGrade(ProdutoModelo &m, const EstadoProduto &e, bool querGrade)
{
    if (abreGradeESegue(m, e))
        return ConfirmacaoGrade::AbreGradeESegue;
    if (m.tipoGrade() > 0 && !m.Grades.temGrades()) {
        if (querGrade)
            return ConfirmacaoGrade::AbreGrade;
        m.Grade.fill(false);
    }
    return ConfirmacaoGrade::Segue;
}

// ---- tax tab

void PAplicaIpi(ProdutoModelo &m, bool aliquotaDigitada)
{
    if (aliquotaDigitada && num(m, "ALIQIPI").sinal() > 0)
        m.valores[QStringLiteral("VALORIPI")] = Decimal();
    else if (!aliquotaDigitada && num(m, "VALORIPI").sinal() > 0)
        m.valores[QStringLiteral("ALIQIPI")] = Decimal();
}

// ---- grades to deduct

void PCarregaGradesBaixar(db::Conexao &conexao, ProdutoModelo &m)
{
    TColProdGrade &rel = m.Grades.GradesBaixar;
    rel.PLimpa();
    const QStringList outras = FGradesGravadas(conexao, tx(m, "CODPRODBAIXA"));
    for (const QString &g : m.Grades.GradesSelecionadas)
        if (outras.contains(g))
            rel.FAdiciona(FParGradeBaixar(m.CodProd.trimmed(), g, g));
}

void PGradesBaixarPadrao(ProdutoModelo &m)
{
    if (!temProdutoBaixa(m) || !m.Grade[1])
        return;
    TColProdGrade &rel = m.Grades.GradesBaixar;
    rel.PLimpa();
    for (const QString &g : m.Grades.GradesSelecionadas)
        rel.FAdiciona(FParGradeBaixar(m.CodProd.trimmed(), g, QStringLiteral("0000")));
}

shell::Recusa FValidaRelacaoGradesBaixar(const ProdutoModelo &m)
{
    if (!temProdutoBaixa(m) || !m.Grades.temGrades())
        return {};
    int ligadas = 0;
    for (const QString &g : m.Grades.GradesSelecionadas)
        if (!m.Grades.GradesBaixar.gradeBaixar(g).isEmpty())
            ++ligadas;
    if (ligadas != m.Grades.GradesSelecionadas.size())
        return recusaDoProduto(
            QStringLiteral(
                "Existem grades do produto que não foram relacionadas com grades do produto a baixar."),
            QStringLiteral("btGradeBaixar"), TipoMensagem::Aviso, PaginaDadosIniciais);
    return {};
}

// ---- one field, and the chain of Ok

RV clasFis(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m, const EstadoProduto &e)
{
    QString v = tx(m, "CODCLASFIS");
    if (v.isEmpty()) {
        if (p.usaNFe && e.okComFoco && !servico(m))
            return recusaDoProduto(QStringLiteral("O campo classificação fiscal não pode ficar em branco."),
                                   QStringLiteral("CodClasFis"), TipoMensagem::Informacao, PaginaTributarios)
                .comTitulo(QStringLiteral("Alerta"));
        return {};
    }
    if (shell::FSoDigitos(v))
        v = shell::FZeroEsquerda(v, 3);
    m.valores[QStringLiteral("CODCLASFIS")] = v;
    if (v.size() > 3 ||
        !existeLinha(c, QStringLiteral("SELECT FIRST 1 1 AS X FROM CLASFISC WHERE CODCLASFIS = :PVALOR"),
                     v)) {
        m.valores[QStringLiteral("CODCLASFIS")] = QString();
        return recusaDoProduto(QStringLiteral("O campo Classificação Fiscal não cadastrada."),
                               QStringLiteral("CodClasFis"), TipoMensagem::Aviso, PaginaTributarios);
    }
    return {};
}

RV local(db::Conexao &c, ProdutoModelo &m)
{
    return campoTexto(m, "CODLOCAL", [&](QString &v) {
        if (v.isEmpty())
            return RV();
        if (shell::FSoDigitos(v))
            v = shell::FZeroEsquerda(v, 8);
        if (v.size() > 8 ||
            !existeLinha(c, QStringLiteral("SELECT FIRST 1 1 AS X FROM LOCPROD WHERE CODLOCAL = :PVALOR"),
                         v)) {
            v.clear();
            return recusaDoProduto(QStringLiteral("Localização não cadastrada."), QStringLiteral("CodLocal"));
        }
        return RV();
    });
}

RV fabricante(db::Conexao &c, ProdutoModelo &m)
{
    return campoTexto(m, "CODFABRIC", [&](QString &v) {
        if (v.isEmpty())
            return RV();
        v = shell::FZeroEsquerda(v, 5);
        if (!existeLinha(c, QStringLiteral("SELECT FIRST 1 1 AS X FROM CADFABR WHERE CODFABRIC = :PVALOR"),
                         v)) {
            v.clear();
            return recusaDoProduto(shell::kMsgFabricanteNaoCadastradoPonto, QStringLiteral("CodFabric"),
                                   TipoMensagem::Aviso, PaginaPrecos);
        }
        return RV();
    });
}

RV referencia(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m)
{
    const QString ref = tx(m, "REFERENCIA");
    if (!p.repetirRef && !ref.isEmpty()) {
        const db::Resultado r =
            c.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE REFERENCIA = :PREF"),
                        {{QStringLiteral("PREF"), ref}});
        for (const db::Linha &l : r)
            if (l.texto(u"CODPROD").trimmed() != m.CodProd.trimmed()) {
                m.valores[QStringLiteral("REFERENCIA")] = QString();
                return recusaDoProduto(QStringLiteral("Referência já informada."),
                                       QStringLiteral("Referencia"));
            }
    }
    return FValidaFarmaciaPopular(p.farmaciaPopular, m.UsaFarmaciaPopular, ref);
}

bool unidadesDiferentes(const ProdutoModelo &m)
{
    return FNormalizaEspacos(tx(m, "UNIDADEENT")) != FNormalizaEspacos(tx(m, "UNIDADESAIDA"));
}

std::array<Decimal, 4> precos(const ProdutoModelo &m)
{
    return {m.Precos[0].Preco, m.Precos[1].Preco, m.Precos[2].Preco, m.Precos[3].Preco};
}

RV preco(const ParametrosProduto &p, ProdutoModelo &m, int n)
{
    // The tier's profit follows its price first, whatever the zero rules then say.
    FaixaPreco &faixa = m.Precos[std::size_t(n - 1)];
    if (const std::optional<Decimal> lucro = FLucroPeloPreco(p.calcTxLucro, faixa.Preco, m.PrecoCusto))
        faixa.Lucro = *lucro;
    std::array<Decimal, 4> v = precos(m);
    // "Aceita Preço Zero" is shown with serial control, for services.
    RV r = FValidaPreco(p, n, v, m.AceitaPrecoZero && p.controleSerie && servico(m));
    for (std::size_t i = 0; i < 4; ++i)
        m.Precos[i].Preco = v[i];
    return r;
}

RV cstAliquota(ProdutoModelo &m, const char *cst, const char *aliq, const char *st, const QString &nome)
{
    Decimal a = detNum(m, aliq);
    const bool habilitado = detNum(m, st).zero();
    RV r = FValidaCstAliquota(habilitado, det(m, cst), a, nome);
    m.detalhe[QLatin1String(aliq)] = a;
    return r;
}

std::vector<ConjuntoIcms> conjuntosIcms(const ProdutoModelo &m)
{
    return FConjuntosIcms([&](const QString &c) { return tx(m, c.toLatin1().constData()); },
                          [&](const QString &c) { return num(m, c.toLatin1().constData()); });
}

bool listaVisivel(const ParametrosProduto &p, const ProdutoModelo &m)
{
    return p.usaNFSe && servico(m) && FListaServicoVisivel(p.prefeitura);
}

bool atividadeVisivel(const ParametrosProduto &p, const ProdutoModelo &m)
{
    return p.usaNFSe && servico(m);
}

shell::Recusa FVerificaCampo(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m, EstadoProduto &e,
                             const QString &campo)
{
    const shell::CampoCadastro *d = FCampoCadProd(campo);
    if (!d || !d->verificaNoContexto)
        return {};
    ContextoCampoProduto contexto(c, p, m, e);
    return d->verificaNoContexto(contexto, {}).recusa;
}

shell::Recusa FValidaProduto(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m, EstadoProduto &e)
{
    e.okComFoco = true;
    std::vector<shell::Aviso> avisos;
    RV r;
    // Each step: its refusal ends the chain; its warnings are kept.
    const auto passo = [&](RV res) {
        avisos.insert(avisos.end(), res.avisos.begin(), res.avisos.end());
        if (res.recusada())
            r = res;
        return res.aceita();
    };
    const auto campo = [&](const char *nome) {
        return passo(FVerificaCampo(c, p, m, e, QLatin1String(nome)));
    };
    const auto fim = [&] {
        r.avisos = avisos;
        return r;
    };

    if (!campo("CodProd") || !campo("Referencia") || !campo("TipoProd"))
        return fim();
    if (servico(m) && !passo(TipoServico(p, m.TipoProd, m.CodTipoServico)))
        return fim();
    if (!campo("CodGrupo") || !campo("CodSubGrupo"))
        return fim();
    if (atividadeVisivel(p, m) &&
        !passo(FValidaAtividadeServico(p, det(m, "CODIGOATIVIDADE"), det(m, "CODIGOLISTASERVICO"))))
        return fim();
    if (!campo("CodigoAtividadeNFSe") || !campo("CodigoListaServicoNFSe") || !campo("Descricao") ||
        !campo("Descricao2") || !campo("Descricao3"))
        return fim();
    if (!campo("UnidadeEnt") || !campo("UnidadeSaida") || !campo("FatorConversao") || !campo("MultDivide") ||
        !campo("FatorConvBaixa") || !campo("MultDivBaixa"))
        return fim();
    for (const char *nome :
         {"CodProdBaixa", "CodLocal",      "ControleSerie", "ControleLote",     "ControleReceituario",
          "CodClasFis",   "CodGeneroItem", "SubsTrib",      "CodTribut00",      "Mensagem00",
          "Mensagem01",   "Mensagem02",    "Mensagem03",    "MensagemDiversos", "MensagemDiversos2",
          "CodFamilia",   "CodCsosn",      "PrecoMaxVenda", "AliqPis",          "AliqCofins",
          "CodFabric",    "CodVolume",     "CodTipoServico"})
        if (!campo(nome))
            return fim();
    if (m.Grade[1])
        PGradesBaixarPadrao(m);
    if (!passo(FValidaRelacaoGradesBaixar(m)))
        return fim();
    if (p.controleGrade && servico(m) && m.tipoGrade() > 0) {
        m.Grade.fill(false);
        passo(info(QStringLiteral("Este produto e um serviço e não poderá controlar grade."), "Grade"));
        return fim();
    }
    for (const char *nome : {"SegmSubTrib", "SegmentoIcmDiversos", "SegmentoIcmLucro", "PercIVA", "Preco",
                             "Preco2", "Preco3", "Preco4"})
        if (!campo(nome))
            return fim();
    if (!campo("DataIniPromocao"))
        return fim();
    // Without a start date there is no promotion.
    if (!m.DataIniPromocao) {
        m.DataFimPromocao.reset();
        m.PrecoPromocional = Decimal();
    }
    if (!passo(FValidaPeriodoPromocao(m.DataIniPromocao, m.DataFimPromocao)))
        return fim();
    for (const char *controle : {"GRADE", "LOTE", "SERIE"})
        if (!passo(FControlesCompativeis(c, p, m, QLatin1String(controle))))
            return fim();
    if (!passo(FValidaProdutoBaixa(c, p, m)))
        return fim();
    if (!passo(FValidaParPisCofins({det(m, "PIS_CST"), det(m, "COFINS_CST"), detNum(m, "ALIQPIS"),
                                    detNum(m, "ALIQCOFINS"), !detNum(m, "PIS_ST").zero(),
                                    !detNum(m, "COFINS_ST").zero()})))
        return fim();
    if (p.importaCfop && (!campo("CFOPDentroUF") || !campo("CFOPForaUF")))
        return fim();
    if (!p.aceitaCustoZero && m.PrecoCusto.zero() &&
        !passo(recusaDoProduto(QStringLiteral("Preço de custo não pode ser zero."),
                               QStringLiteral("PrecoCusto"), TipoMensagem::Aviso, PaginaPrecos)))
        return fim();
    if (m.Precos[0].Preco < m.PrecoPromocional &&
        !passo(
            recusaDoProduto(QStringLiteral("Preço promocional não pode ser maior do que o preço de venda."),
                            QStringLiteral("PrecoPromocional"), TipoMensagem::Aviso, PaginaPrecos)))
        return fim();
    return fim();
}

// ---- related goods product of a service

bool FOfereceProdutoRelacionado(const ParametrosProduto &p, const ProdutoModelo &servico)
{
    return p.geraProdutoDoServico && servico.TipoProd.trimmed() == u"S";
}

void PVinculaProdutoRelacionado(db::Conexao &conexao, const QString &codServico,
                                const QString &codRelacionado)
{
    shell::exigeTransacao(conexao, QStringLiteral("PVinculaProdutoRelacionado"));
    conexao.executar(
        QStringLiteral("UPDATE PRODUTODETALHE SET CODPRODRELACIONADO = :PCODPRODRELACIONADO WHERE "
                       "CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPRODRELACIONADO"), codRelacionado}, {QStringLiteral("PCODPROD"), codServico}});
}

ProdutoModelo PPreparaProdutoRelacionado(const ProdutoModelo &servico)
{
    ProdutoModelo rel = servico;
    rel.Opcao = QStringLiteral("I");
    rel.CodProd.clear();
    rel.TipoProd = QStringLiteral("T");
    rel.valores[QStringLiteral("CODGRUPO")] = QStringLiteral("001");
    rel.valores[QStringLiteral("ALIQISS")] = Decimal();
    rel.detalhe[QStringLiteral("CODIGOATIVIDADE")] = QString();
    rel.detalhe[QStringLiteral("CODIGOLISTASERVICO")] = QString();
    // The grades and pending units are the service's own.
    rel.Grades = ConjuntoGrades();
    rel.Grade.fill(false);
    return rel;
}

GravacaoProduto PIncluiProdutoRelacionado(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const ParametrosProduto &p, const ProdutoModelo &servico,
                                          const QString &codigoDigitado, db::Conexao *secundaria)
{
    const QString codServico = servico.CodProd.trimmed();
    ProdutoModelo rel = PPreparaProdutoRelacionado(servico);
    rel.EsquemaCodigo = p.esquemaCodigo;
    if (p.esquemaCodigo == CodigoDigitado) {
        // Under typed codes the user gives the related product its own code.
        QString codigo = codigoDigitado;
        const ResultadoCodigo r = CodProdExit2(conexao, p, QStringLiteral("I"), codigo);
        if (r.resultado.recusada())
            throw shell::ErroNegocio(r.resultado.texto);
        rel.CodProd = codigo;
    }
    GravacaoProduto gravado;
    {
        db::Transacao t(conexao);
        gravado = PGravaProduto(conexao, sessao, rel, nullptr);
        PVinculaProdutoRelacionado(conexao, codServico, gravado.codProd);
        t.confirmar();
    }
    PCopiaParaRemoto(conexao, secundaria, gravado.codProd, gravado.avisos);
    return gravado;
}

} // namespace produtos
