#include "purchases/importanfe/ModeloMapeamento.h"

#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <utility>

namespace compras {

namespace {

const QString kCCFOP = QStringLiteral("CCFOP"), kCCFOP2 = QStringLiteral("CCFOP2");
const QString kMascaraQuantidade = QStringLiteral("###,##0.000");

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A code of the CFOP fields: characters 1-4 or 6-9, blank as four spaces.
QString codigo(const QString &campo, int segundo)
{
    return campo.mid(segundo ? 5 : 0, 4).leftJustified(4, QLatin1Char(' '));
}

bool branco(const QString &c)
{
    return c.trimmed().isEmpty();
}

// Codes beginning with 8 or 9 are outside every rule of the first digit.
bool isento(const QString &c)
{
    return c.startsWith(QLatin1Char('8')) || c.startsWith(QLatin1Char('9'));
}

bool comecaCom(const QString &c, const char *digitos)
{
    return !c.isEmpty() && QString::fromLatin1(digitos).contains(c.at(0));
}

shell::Recusa recusa(const QString &texto, const QString &campo, bool limpa = false)
{
    shell::Recusa r = shell::Recusa::de(texto, campo);
    r.limpaCampo = limpa;
    return r;
}

QString naoCadastrada(const char *natureza, const QString &c)
{
    return QString::fromUtf8(natureza) + QStringLiteral(" \"") + c.trimmed() +
           S("\" não está cadastrada, por isso não pode ser utilizada. Favor utilizar uma natureza de "
             "operação "
             "que já esteja cadastrada.");
}

// "dd/mm/yyyy" of a date of the file ("yyyy-mm-dd", a time after it ignored).
QString dataDoArquivo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.size() < 10)
        return {};
    return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
}

QDate data(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A typed cell without its thousands separators ("1.234,56" -> "1234,56").
QString semMilhar(QString t)
{
    return t.remove(QLatin1Char('.')).trimmed();
}

// The codes of a CST list, each followed by " | ", a line break before the 11th, the 22nd and so on.
QString listaCsts(const QStringList &codigos)
{
    QString r;
    for (int i = 0; i < codigos.size(); ++i) {
        if (i > 0 && i % 11 == 10)
            r += QLatin1Char('\r');
        r += codigos.at(i) + QStringLiteral(" | ");
    }
    return r;
}

} // namespace

const QStringList &tiposFiscaisNFe()
{
    static const QStringList t{S("1 - ICMS INCIDE SOBRE IPI"), S("2 - ICMS NÃO INCIDE SOBRE IPI"),
                               S("3 - SUBST. TRIBUT. INCIDE SOBRE IPI")};
    return t;
}

QString FTipoFiscalPadrao()
{
    return tiposFiscaisNFe().at(1);
}

QString FAvisoDivergenciaTotais()
{
    return S(
        "Atenção: há divergência entre o total dos itens com o total da nota. \rNem sempre isso significa "
        "erro, pois cálculos de IPI/ST feitos após  \ro lançamento dos itens podem interferir.          "
        "                   \rFavor se atentar ao fechamento da nota feito na aba \"Itens\".         ");
}

QString FCfopEntrada(const QString &cfop)
{
    const QString c = cfop.trimmed();
    if (c.isEmpty() || !c.at(0).isDigit())
        return {};
    return QString::number(c.at(0).digitValue() - 4) + c.mid(1, 3);
}

MapeamentoNFe::MapeamentoNFe(TClassNFeImportaXML &leitor, ParametrosMapeamento parametros)
    : m_leitor(leitor), m_parametros(std::move(parametros))
{
    numeroNf = m_leitor.FIdeNNF().trimmed().left(7).toUpper();
    if (!m_leitor.FTotalVNF().trimmed().isEmpty())
        totalNf =
            shell::FFormataNumero(QStringLiteral("###,##0.00"), FValorNFe(m_leitor.FTotalVNF())).trimmed();
    // An operation that makes no payables takes the term "000"; one that does, with duplicatas in the file,
    // takes them as its instalments (at most 12) and no term.
    if (!m_parametros.geraPagar) {
        codPrazo = QStringLiteral("000");
        prazoHabilitado = false;
    } else {
        prazoHabilitado = m_leitor.FDupCount() == 0;
        // The invoice's duplicatas are the instalments, twelve at most; the clerk is told of any left out so
        // that no payable is lost unseen.
        const int n = m_leitor.FDupCount();
        for (int i = 0; i < n && i < static_cast<int>(parcelas.size()); ++i) {
            ParcelaEntrada &p = parcelas[static_cast<std::size_t>(i)];
            p.vencimento = dataDoArquivo(m_leitor.FDupDVenc(i));
            p.valor = FValorNFe(m_leitor.FDupVDup(i));
            p.doctoFornec = m_leitor.FDupNDup(i).trimmed();
        }
        if (n > static_cast<int>(parcelas.size()))
            avisosIniciais.push_back(
                {shell::TipoMensagem::Aviso,
                 QStringLiteral(
                     "A NF-e tem %1 duplicatas; somente as %2 primeiras foram carregadas como parcelas. "
                     "Lance as demais no contas a pagar.")
                     .arg(n)
                     .arg(parcelas.size())});
    }
    dtEntrada = m_parametros.hoje.toString(QStringLiteral("dd/MM/yyyy"));
}

QString MapeamentoNFe::FFormataValor(const Decimal &valor) const
{
    return shell::FFormataNumero(
               QStringLiteral("###,##0.") + QString(m_parametros.decimaisValor, QLatin1Char('0')), valor)
        .trimmed();
}

QString MapeamentoNFe::dataEmissao() const
{
    return dataDoArquivo(m_leitor.FIdeDEmi());
}

shell::Recusa MapeamentoNFe::FIniciaCfops(ICadastrosMapeamento &cadastros)
{
    CfopsIniciais c = FCFOPsIniciais(m_leitor, cadastros);
    ccfop = c.ccfop;
    ccfop2 = c.ccfop2;
    if (c.recusada())
        return std::move(static_cast<shell::Recusa &>(c));
    PPreencheGrid(cadastros);
    return {};
}

void MapeamentoNFe::preencheValores(LinhaGradeNFe &l, int item) const
{
    const QString v = m_leitor.FDetVUnCom(item).trimmed(), q = m_leitor.FDetQCom(item).trimmed();
    l.valorUnitario = v.isEmpty() ? QStringLiteral("0,00") : FFormataValor(FValorNFe(v));
    l.quantidade = q.isEmpty() ? QStringLiteral("0") : QString(q).replace(QLatin1Char('.'), QLatin1Char(','));
}

void MapeamentoNFe::PPreencheGrid(ICadastrosMapeamento &cadastros)
{
    const int n = m_leitor.FDetCount();
    // An invoice without items still shows one empty row.
    linhas.resize(static_cast<std::size_t>(std::max(n, 1)));
    for (int i = 0; i < n; ++i) {
        LinhaGradeNFe &l = linhas[static_cast<std::size_t>(i)];
        if (l.referenciaOriginal.isEmpty())
            l.referenciaOriginal = m_leitor.FDetCProd(i).trimmed();
        if (l.unidadeOriginal.isEmpty())
            l.unidadeOriginal = m_leitor.FDetUCom(i).trimmed();
        const QString cProd = m_leitor.FDetCProd(i).trimmed();
        if (m_parametros.transferencia) {
            l.codigo = shell::FZeroEsquerda(l.referenciaOriginal, 6);
            l.unidade = l.unidadeOriginal;
        } else if (const QString v = cadastros.FProdutoVinculado(l.referenciaOriginal, codFornec);
                   !v.isEmpty()) {
            l.codigo = v;
            l.unidade = cadastros.FUnidadeEntrada(v);
        } else if (confirmado) {
            l.codigo = TDmImpNfe::PBuscaDadosProduto(mapa, cProd, QLatin1Char('P'));
            l.unidade = cadastros.FUnidadeEntrada(l.codigo);
        } else {
            l.unidade = m_leitor.FDetUCom(i).trimmed();
        }
        l.referencia = l.referenciaOriginal;
        l.produto = m_leitor.FDetXProd(i).trimmed();
        const QString tipo =
            confirmado ? TDmImpNfe::PBuscaDadosProduto(mapa, cProd, QLatin1Char('T')) : QString();
        l.tipoFiscal = tipo.isEmpty() ? FTipoFiscalPadrao() : tipo;
        l.cfop = FCfopEntrada(m_leitor.FDetCFOP(i));
        if (!l.codigo.trimmed().isEmpty()) {
            if (m_parametros.transferencia || m_leitor.FDetUCom(i).trimmed() == l.unidade) {
                preencheValores(l, i);
            } else if (!confirmado) {
                // The file's value and quantity are in another unit: the clerk types ours.
                l.valorUnitario.clear();
                l.quantidade.clear();
            } else if (modo != ModoMapeamento::Confirmando) {
                // The reader holds what the last confirmation wrote back, in our unit.
                preencheValores(l, i);
            }
        }
        const QString total = m_leitor.FDetVProd(i).trimmed();
        l.totalItem = total.isEmpty() ? QStringLiteral("0,00") : FFormataValor(FValorNFe(total));
    }
}

void MapeamentoNFe::PAlteraConsulta()
{
    modo = ModoMapeamento::Alteracao;
}

RecusaGrade MapeamentoNFe::PConfirmaConsulta(ICadastrosMapeamento &cadastros)
{
    if (RecusaGrade r = PValidaGrade(cadastros); r.recusada())
        return r;
    modo = ModoMapeamento::Confirmando;
    PAtualizaLeitor();
    confirmado = true;
    PPreencheGrid(cadastros);
    modo = ModoMapeamento::Consulta;
    return {};
}

void MapeamentoNFe::PCancelaAlteracao(ICadastrosMapeamento &cadastros)
{
    modo = ModoMapeamento::Consulta;
    for (LinhaGradeNFe &l : linhas) {
        LinhaGradeNFe limpa;
        limpa.referenciaOriginal = l.referenciaOriginal;
        limpa.unidadeOriginal = l.unidadeOriginal;
        l = std::move(limpa);
    }
    PPreencheGrid(cadastros);
}

bool MapeamentoNFe::FCodigoEditavel(int linha, ICadastrosMapeamento &cadastros) const
{
    if (modo != ModoMapeamento::Alteracao || linha < 0 || linha >= static_cast<int>(linhas.size()))
        return false;
    const LinhaGradeNFe &l = linhas[static_cast<std::size_t>(linha)];
    return l.codigo.trimmed().isEmpty() ||
           cadastros.FProdutoVinculado(l.referenciaOriginal, codFornec).isEmpty();
}

shell::Recusa MapeamentoNFe::FCodigoDigitado(int linha, ICadastrosMapeamento &cadastros)
{
    LinhaGradeNFe &l = linhas.at(static_cast<std::size_t>(linha));
    l.codigo = shell::FZeroEsquerda(l.codigo.trimmed(), 6);
    if (!cadastros.FExisteProduto(l.codigo)) {
        l.codigo.clear();
        return recusa(S("Código do produto não cadastrado."), QString::fromUtf8(kColunaCodigo), true);
    }
    for (std::size_t j = 0; j < linhas.size(); ++j)
        if (static_cast<int>(j) != linha && shell::FZeroEsquerda(linhas[j].codigo.trimmed(), 6) == l.codigo) {
            l.codigo.clear();
            return recusa(S("Produto já incluído no grid."), QString::fromUtf8(kColunaCodigo), true);
        }
    l.unidade = cadastros.FUnidadeEntrada(l.codigo);
    if (l.unidadeOriginal != l.unidade) {
        l.valorUnitario.clear();
        l.quantidade.clear();
    } else if (linha < m_leitor.FDetCount()) {
        const QString v = m_leitor.FDetVUnCom(linha).trimmed(), q = m_leitor.FDetQCom(linha).trimmed();
        l.valorUnitario = v.isEmpty() ? QStringLiteral("0,00") : FFormataValor(FValorNFe(v));
        l.quantidade = q.isEmpty() ? QStringLiteral("0,000")
                                   : shell::FFormataNumero(kMascaraQuantidade, FValorNFe(q)).trimmed();
    }
    return {};
}

void MapeamentoNFe::PFormataColuna(bool valor)
{
    for (LinhaGradeNFe &l : linhas) {
        QString &t = valor ? l.valorUnitario : l.quantidade;
        if (t.trimmed().isEmpty())
            continue;
        const std::optional<Decimal> v = shell::FLeNumeroDigitado(t);
        if (!v)
            continue;
        t = valor ? FFormataValor(*v) : shell::FFormataNumero(kMascaraQuantidade, *v).trimmed();
    }
}

shell::Recusa MapeamentoNFe::FRecusaParcelasAvulsas() const
{
    if (!codPrazo.trimmed().isEmpty())
        return recusa(S("Código do prazo informado!\rVocê não pode informar parcelas avulsas."),
                      QStringLiteral("CodPrazo"));
    return {};
}

shell::Recusa MapeamentoNFe::FValidaDataEntrada()
{
    if (branco(QString(dtEntrada).remove(QLatin1Char('/'))))
        dtEntrada = m_parametros.hoje.toString(QStringLiteral("dd/MM/yyyy"));
    if (!data(dtEntrada).isValid())
        return recusa(S("Data de entrada inválida."), QStringLiteral("Dt_Entrada"));
    const QString emissao = dataEmissao();
    if (!emissao.isEmpty() && data(emissao) > data(dtEntrada))
        return recusa(
            S("Data de entrada não pode ser menor do que a data de emissão.\rData de emissão foi: ") +
                emissao,
            QStringLiteral("Dt_Entrada"));
    return {};
}

shell::Recusa MapeamentoNFe::FValidaCFOP(ICadastrosMapeamento &cadastros)
{
    const QString c1 = codigo(ccfop, 0), c2 = codigo(ccfop, 1);
    if (branco(c1))
        return recusa(S("O campo \"CFOP\" não pode ficar em branco."), kCCFOP);
    if (c1 == c2)
        return recusa(S("Você está utilizando a Natureza de Operação \"") + c1 +
                          S("\" duas vezes. Favor informar este campo corretamente."),
                      kCCFOP, true);
    if (!cadastros.FCfopCadastrado(c1))
        return recusa(naoCadastrada("A natureza de operação", c1), kCCFOP, true);
    if (!branco(c2) && !cadastros.FCfopCadastrado(c2))
        return recusa(naoCadastrada("A natureza de operação", c2), kCCFOP, true);
    if (!isento(c1) && !comecaCom(c1, "123"))
        return recusa(
            S("Primeiro CFOP inválido! \rEm operações de entrada o CFOP deve iniciar com 1, 2 ou 3.\r"
              "Dica: Se a sua nota de entrada está com a operação impressa 5102 você\rdeve informar "
              "1102, se está 6102 você deve informar 2102."),
            kCCFOP, true);
    if (!branco(c2) && !isento(c2) && !comecaCom(c2, "123"))
        return recusa(
            S("Segundo CFOP inválido ! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3.\rDica: se a "
              "sua nota de entrada esta com a operação impressa 5102 você\rdeve informar 1102, se esta "
              "6102 você deve informar 2102."),
            kCCFOP, true);
    return {};
}

shell::Recusa MapeamentoNFe::FValidaCFOP2(ICadastrosMapeamento &cadastros)
{
    const QString c1 = codigo(ccfop, 0), c2 = codigo(ccfop, 1), c3 = codigo(ccfop2, 0),
                  c4 = codigo(ccfop2, 1);
    if (branco(c3) && branco(c4))
        return {};
    if (c1.contains(QLatin1Char(' ')) || c2.contains(QLatin1Char(' '))) {
        ccfop2 = QStringLiteral("    /    ");
        return recusa(S("Caso queira entrar com no máximo duas CFOPs, utilize o campo a esquerda."), kCCFOP);
    }
    const auto repetido = [&](const QString &c, std::initializer_list<QString> outros) {
        if (branco(c))
            return false;
        for (const QString &o : outros)
            if (c == o)
                return true;
        return false;
    };
    if (repetido(c3, {c4, c1, c2}) || repetido(c4, {c1, c2}))
        return recusa(S("Você está utilizando a mesma Natureza de Operação duas vezes. Favor verificar estes "
                        "campos corretamente."),
                      kCCFOP2, true);
    for (const QString &c : {c3, c4})
        if (!branco(c) && !cadastros.FCfopCadastrado(c))
            return recusa(naoCadastrada("A Natureza de Operação", c), kCCFOP2, true);
    if (!branco(c3) && !isento(c3) && !comecaCom(c3, "123"))
        return recusa(S("Terceiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."),
                      kCCFOP2);
    if (!branco(c4) && !isento(c4) && !comecaCom(c4, "123"))
        return recusa(S("Quarto CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."),
                      kCCFOP2);
    return {};
}

shell::Recusa MapeamentoNFe::FValidaCFOPEstado(ICadastrosMapeamento &cadastros)
{
    if (shell::Recusa r = FValidaCFOP(cadastros))
        return r;
    if (shell::Recusa r = FValidaCFOP2(cadastros))
        return r;
    const bool fora = m_parametros.ufFilial.trimmed() != ufFornecedor.trimmed();
    for (const QString &c : {codigo(ccfop, 0), codigo(ccfop, 1), codigo(ccfop2, 0), codigo(ccfop2, 1)}) {
        if (branco(c) || isento(c))
            continue;
        if (fora && !comecaCom(c, "23"))
            return recusa(S("CFOP inválido! \rPara FORA do estado deve começar com 2 OU 3.\r"), kCCFOP);
        if (!fora && !comecaCom(c, "1"))
            return recusa(S("CFOP inválido! \rPara DENTRO do estado deve começar com 1.\r"), kCCFOP);
    }
    return {};
}

shell::Recusa MapeamentoNFe::FValidaCSTs(ICadastrosMapeamento &cadastros)
{
    const QString c1 = codigo(ccfop, 0).trimmed();
    QStringList semCadastro, semVinculo;
    for (int i = 0; i < m_leitor.FDetCount(); ++i) {
        const QString cst = m_leitor.FDetICMSOrigCST(i).trimmed();
        if (cst.isEmpty())
            continue;
        if (!cadastros.FCstCadastrado(cst)) {
            if (!semCadastro.contains(cst))
                semCadastro << cst;
            continue;
        }
        const QStringList cfops = cadastros.FCfopsDoCst(cst);
        if (!cfops.isEmpty() && !cfops.contains(c1) && !semVinculo.contains(cst))
            semVinculo << cst;
    }
    if (!semCadastro.isEmpty())
        return recusa(S("Os seguintes CST's não estão cadastrados:\r") + listaCsts(semCadastro) +
                          S("\rPara cadastrar CST acesse: \"Menu->Cadastros->Produtos->CST\". "),
                      {});
    if (!semVinculo.isEmpty())
        return recusa(S("Os seguintes CST's não estão vinculados ao CFOP ") + c1 + S(":\r") +
                          listaCsts(semVinculo) +
                          S("\rPara vincular um CFOP a um CST acesse: \"Menu->Cadastros->Produtos->CST\". "),
                      {});
    return {};
}

RecusaGrade MapeamentoNFe::FValidaDados(ICadastrosMapeamento &cadastros)
{
    const auto simples = [](shell::Recusa r) {
        RecusaGrade g;
        static_cast<shell::Recusa &>(g) = std::move(r);
        return g;
    };
    const QString emissao = dataEmissao();
    if (!dados.numeroConhec.trimmed().isEmpty() && !emissao.isEmpty() &&
        data(emissao) > data(dados.dtConhecFrete))
        return simples(
            recusa(S("Data de emissão de conhecimento não pode ser menor que a data de emissão da NF."),
                   QStringLiteral("BtDadosGerais")));
    if (shell::Recusa r = FValidaCFOPEstado(cadastros))
        return simples(std::move(r));
    if (m_parametros.geraPagar && m_leitor.FDupCount() == 0 &&
        branco(QString(parcelas[0].vencimento).remove(QLatin1Char('/'))) && codPrazo.trimmed().isEmpty())
        return simples(recusa(S("Prazo não pode ficar em branco."), QStringLiteral("CodPrazo")));
    if (m_parametros.centroCustoObrigatorio && dados.centroCusto.trimmed().isEmpty())
        return simples(
            recusa(S("Centro de custo não pode ficar em branco."), QStringLiteral("BtDadosGerais")));
    return PValidaGrade(cadastros);
}

RecusaGrade MapeamentoNFe::PValidaGrade(ICadastrosMapeamento &cadastros)
{
    std::vector<LinhaMapeamento> grade;
    for (const LinhaGradeNFe &l : linhas)
        grade.push_back({l.codigo, l.tipoFiscal, l.valorUnitario, l.quantidade});
    RecusaGrade r = FValidaGrid(grade, m_leitor, cadastros);
    if (linhas.empty())
        linhas.resize(1);
    for (std::size_t i = 0; i < grade.size() && i < linhas.size(); ++i)
        linhas[i].codigo = grade[i].codigo;
    if (r.recusada())
        return r;
    const QString emissao = dataEmissao();
    if (!emissao.isEmpty() && data(dtEntrada).isValid() && data(emissao) > data(dtEntrada)) {
        RecusaGrade d;
        d.texto = S("Data de entrada não pode ser menor do que a data de emissão!\rData de emissão foi: ") +
                  emissao;
        d.campo = QStringLiteral("Dt_Entrada");
        return d;
    }
    return {};
}

void MapeamentoNFe::PAtualizaLeitor()
{
    mapa.clear();
    for (int i = 0; i < m_leitor.FDetCount() && i < static_cast<int>(linhas.size()); ++i) {
        const LinhaGradeNFe &l = linhas[static_cast<std::size_t>(i)];
        const QString c = l.codigo.trimmed();
        if (!c.isEmpty() && c != m_leitor.FDetCProd(i).trimmed())
            m_leitor.PSetDetCProd(i, c);
        if (!c.isEmpty()) {
            auto it =
                std::find_if(mapa.begin(), mapa.end(), [&](const ItemMapeado &m) { return m.produto == c; });
            if (it == mapa.end())
                mapa.push_back({c, l.referenciaOriginal, l.tipoFiscal});
            else
                *it = {c, l.referenciaOriginal, l.tipoFiscal};
        }
        m_leitor.PSetDetVUnCom(i, semMilhar(l.valorUnitario));
        m_leitor.PSetDetQCom(i, semMilhar(l.quantidade));
    }
}

void MapeamentoNFe::PTransfereEntrada(EntradaProdutos &e) const
{
    const auto poe = [&e](const char *nome, const QString &texto) {
        e.defineTexto(QString::fromLatin1(nome), texto);
    };
    const auto valor = [&](const char *nome, const QString &texto) {
        if (!texto.trimmed().isEmpty())
            poe(nome, shell::FFormataNumero(QStringLiteral("###,##0.00"), FValorNFe(texto)).trimmed());
    };
    poe("NumeroNf", numeroNf);
    poe("CodFornec", codFornec);
    poe("MostraFornec", mostraFornec);
    poe("CCFOP", ccfop);
    poe("CCFOP2", ccfop2);
    e.cfopsImportados = ccfop.leftJustified(9, QLatin1Char(' ')) + ccfop2.leftJustified(9, QLatin1Char(' '));
    poe("Serie", m_leitor.FIdeSerie().trimmed());
    poe("ModeloNF", m_leitor.FIdeMod().trimmed());
    if (const QString emissao = dataEmissao(); !emissao.isEmpty())
        poe("Dt_Emissao", emissao);
    poe("Dt_Entrada", dtEntrada);
    poe("CodPrazo", codPrazo);
    poe("TipoDocto", QStringLiteral("NF"));
    e.mapaImportado.clear();
    for (const ItemMapeado &m : mapa)
        e.mapaImportado.push_back({m.produto, m.referencia, m.tpFisc});
    valor("BaseIcmNota", m_leitor.FTotalVBC());
    valor("TotalIcm", m_leitor.FTotalVICMS());
    valor("IcmSubstit", m_leitor.FTotalVST());
    valor("DescVlrNf", m_leitor.FTotalVDesc());
    // What the clerk typed in "Dados Gerais" reaches the entry over the file's totals.
    const auto digitado = [&](const char *nome, const QString &texto) {
        if (shell::FValorDigitado(texto) > Decimal(0))
            poe(nome,
                shell::FFormataNumero(QStringLiteral("###,##0.00"), shell::FValorDigitado(texto)).trimmed());
    };
    digitado("IcmSubstit", dados.stConhec);
    digitado("Encargos", dados.encargos);
    digitado("DescVlrNf", dados.desconto);
    valor("TotalIPI", m_leitor.FTotalVIPI());
    valor("TotalNf", m_leitor.FTotalVNF());
    // Only a freight the emitter charged in the invoice is the invoice's freight.
    if (m_leitor.FTranspModFrete().trimmed() == QLatin1String("1"))
        valor("FreteNf", m_leitor.FTotalVFrete());
    poe("HoraEntr", m_leitor.FIdeHSaiEnt().trimmed().left(5));
    poe("CentroCusto", dados.centroCusto);
    if (codPrazo.trimmed().isEmpty())
        e.parcelas = parcelas;
    if (!dados.contaCxa.trimmed().isEmpty())
        poe("ContaCxa", dados.contaCxa);
    const bool comConhecimento = !dados.codTranspt.trimmed().isEmpty();
    const auto conhecimento = [&](const char *nome, const QString &texto, const char *vazio) {
        poe(nome, comConhecimento ? texto : QString::fromLatin1(vazio));
    };
    conhecimento("CodTranspt", dados.codTranspt, "");
    conhecimento("MostraTransportadora", dados.nomeTranspt, "");
    conhecimento("PlacaVeiculo", dados.placa, "");
    conhecimento("FreteConhec", dados.freteConhec, "0,00");
    conhecimento("Especie", dados.especie, "");
    conhecimento("CifFob", dados.cifFob, "");
    conhecimento("SitFreteConhec", dados.sitFreteConhec, "");
    conhecimento("VencFreteConh", dados.vencFreteConh, "");
    conhecimento("BaseIcmConhec", dados.baseIcmConhec, "0,00");
    conhecimento("AliqIcmConhec", dados.aliqIcmConhec, "0,00");
    conhecimento("IcmConhec", dados.icmConhec, "0,00");
    conhecimento("NumeroConhec", dados.numeroConhec, "");
    conhecimento("NOPConh", dados.nopConh, "");
    conhecimento("ObsFisc", dados.obsFisc, "");
    conhecimento("SerieFreteConhec", dados.serieFreteConhec, "");
    conhecimento("TotalNfConhec", dados.totalNfConhec, "0,00");
    conhecimento("Dt_ConhecFrete", dados.dtConhecFrete, "");
    if (!comConhecimento && m_leitor.FTotalVNF().trimmed().isEmpty())
        poe("TotalNf", QStringLiteral("0,00"));
}

} // namespace compras
