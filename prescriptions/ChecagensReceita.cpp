#include "ChecagensReceita.h"

#include "clients/MensagensClientes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace receitas {

namespace {

struct Faixa
{
    Decimal minimo, maximo;
    const char *menor; // below the lowest; null = the not-negative message
    const char *maior;
    bool duasCasas;
};

Faixa faixa(Medida m)
{
    const auto d = [](const char *t) { return Decimal::doTexto(QString::fromLatin1(t)); };
    switch (m) {
    case Medida::Esferico:
        return {d("-99.99"), d("99.99"), "Esférico não pode ser menor que 99.99.",
                "Esférico não pode ser maior que 99.99.", true};
    case Medida::Cilindrico:
        return {d("-99.99"), d("99.99"), "Cilíndrico não pode ser menor que 99.99.",
                "Cilíndrico não pode ser maior que 99.99.", true};
    case Medida::Eixo:
        return {d("0"), d("999"), nullptr, "Eixo não pode ser maior que 999.", false};
    case Medida::Dp:
        return {d("0"), d("99.99"), nullptr, "DP não pode ser maior que 99.99.", true};
    case Medida::Ap:
        return {d("0"), d("99.99"), nullptr, "AP não pode ser maior que 99.99.", true};
    case Medida::Prisma:
        return {d("0"), d("99.99"), nullptr, "Prisma não pode ser maior que 99.99.", true};
    case Medida::Adicao:
        break;
    }
    return {d("0"), d("99.99"), nullptr, "Ad não pode ser maior que 99.99.", true};
}

// The name in "O campo <nome> deve ser maior que zero."
QString nomeNaoNegativo(Medida m)
{
    switch (m) {
    case Medida::Eixo:
        return QStringLiteral("eixo");
    case Medida::Dp:
        return QStringLiteral("DP");
    case Medida::Ap:
        return QStringLiteral("AP");
    case Medida::Prisma:
        return QStringLiteral("Prisma");
    default:
        return QStringLiteral("Ad");
    }
}

} // namespace

QString nomeControleMedida(Medida m)
{
    static const char *nomes[] = {"Esferico", "Cilindrico", "Eixo", "Dp", "Ap", "Prisma", "Adicao"};
    return QLatin1String(nomes[int(m)]);
}

QString rotuloMedida(Medida m)
{
    static const char *rotulos[] = {"Esférico", "Cilíndrico", "Eixo", "DP", "AP", "Prisma", "Ad"};
    return QString::fromUtf8(rotulos[int(m)]);
}

Decimal &medidaDe(GrupoLente &g, Medida m)
{
    switch (m) {
    case Medida::Esferico:
        return g.esferico;
    case Medida::Cilindrico:
        return g.cilindrico;
    case Medida::Eixo:
        return g.eixo;
    case Medida::Dp:
        return g.dp;
    case Medida::Ap:
        return g.ap;
    case Medida::Prisma:
        return g.prisma;
    case Medida::Adicao:
        break;
    }
    return g.adicao;
}

const Decimal &medidaDe(const GrupoLente &g, Medida m)
{
    return medidaDe(const_cast<GrupoLente &>(g), m);
}

void comoAlerta(shell::Recusa &r)
{
    r.tipo = shell::TipoMensagem::Exclamacao;
    r.titulo = QStringLiteral("Alerta");
}

ResultadoMedida FValidaMedida(Medida m, const QString &texto)
{
    ResultadoMedida r;
    const auto t = texto.trimmed();
    r.reescrito = t;
    if (t.isEmpty())
        return r;
    for (int i = 0; i < t.size(); ++i) {
        const auto c = t[i];
        if (!QStringLiteral("0123456789-,").contains(c)) {
            r.texto = QStringLiteral("Devem ser informados apenas valores numéricos!");
            comoAlerta(r);
            return r;
        }
        if (c == QLatin1Char('-') && i > 0) {
            r.texto = QStringLiteral("Valor inválido para dados da receita!");
            comoAlerta(r);
            return r;
        }
    }
    // Only allowed characters, yet no number ("-", "1,2,3").
    const auto valor = shell::FLeNumeroDigitado(t, 2);
    if (!valor) {
        r.texto = QStringLiteral("Valor inválido para dados da receita!");
        comoAlerta(r);
        return r;
    }
    const auto f = faixa(m);
    if (*valor < f.minimo) {
        r.texto = f.menor ? QString::fromUtf8(f.menor)
                          : QStringLiteral("O campo %1 deve ser maior que zero.").arg(nomeNaoNegativo(m));
        return r;
    }
    if (*valor > f.maximo) {
        r.texto = QString::fromUtf8(f.maior);
        return r;
    }
    r.reescrito = textoMedida(m, *valor);
    if (m == Medida::Eixo)
        r.reescrito = t;
    return r;
}

Decimal medidaDoTexto(const QString &texto)
{
    const auto v = shell::FLeNumeroDigitado(texto, 2);
    return v ? *v : Decimal(kMedidaEmBranco);
}

QString textoMedida(Medida m, const Decimal &valor)
{
    if (valor == Decimal(kMedidaEmBranco))
        return {};
    if (m == Medida::Eixo)
        return valor.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
    return shell::formataMascara(QStringLiteral("###,##0.00"), valor);
}

QString textoGrupo(Grupo g)
{
    switch (g) {
    case Grupo::LOD:
        return QStringLiteral("olho direito - longe.");
    case Grupo::LOE:
        return QStringLiteral("olho esquerdo - longe.");
    case Grupo::POD:
        return QStringLiteral("olho direito - perto.");
    case Grupo::POE:
        break;
    }
    return QStringLiteral("olho esquerdo - perto.");
}

QString textoGrupoEntregue(Grupo g)
{
    switch (g) {
    case Grupo::LOD:
        return QStringLiteral("Olho direito - Longe");
    case Grupo::LOE:
        return QStringLiteral("Olho esquerdo - Longe");
    case Grupo::POD:
        return QStringLiteral("Olho direito - Perto");
    case Grupo::POE:
        break;
    }
    return QStringLiteral("Olho esquerdo - Perto");
}

bool LenteDigitada::temMedida() const
{
    for (const auto &m : medidas)
        if (!m.trimmed().isEmpty())
            return true;
    return false;
}

QString FValidaLente(Grupo g, const LenteDigitada &lente, bool aguardandoReceita)
{
    const bool produto = !lente.produto.trimmed().isEmpty();
    if (aguardandoReceita)
        return {};
    if (produto && (lente.lenteEquilibrio || !lente.receitaObrigatoria))
        return {};
    if (produto && !lente.temMedida())
        return QStringLiteral("Informe os graus para o produto referente ao ") + textoGrupo(g);
    if (!produto && lente.lenteEquilibrio)
        return QStringLiteral("Informe um produto para a lente de equilíbrio do ") + textoGrupo(g);
    if (!produto && lente.temMedida())
        return QStringLiteral("Informe um produto para os graus informados para o ") + textoGrupo(g);
    return {};
}

bool FSemGraus(const std::array<LenteDigitada, 4> &lentes)
{
    for (const auto &l : lentes)
        if (!l.produto.trimmed().isEmpty() && l.temMedida())
            return false;
    return true;
}

bool dataEmBranco(const QString &texto)
{
    auto t = texto;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

namespace {

// A suspicious year never reads as a date: its warning goes with the refusal of that date, so the
// reads that only compare dates say nothing.
std::optional<QDate> leData(const QString &texto, const QDate &movimento, int anoBase,
                            std::vector<shell::Aviso> &avisos)
{
    if (dataEmBranco(texto))
        return std::nullopt;
    QString completa;
    try {
        completa = shell::FCompletaData(texto, movimento, anoBase, avisos);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    const auto d = QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

std::optional<QDate> dataDigitada(const QString &texto, const QDate &movimento, int anoBase)
{
    std::vector<shell::Aviso> avisos;
    return leData(texto, movimento, anoBase, avisos);
}

shell::Recusa FValidaData(const QString &texto, const QString &nome, const QDate &movimento, int anoBase)
{
    shell::Recusa r;
    comoAlerta(r);
    if (dataEmBranco(texto)) {
        r.texto = nome + QStringLiteral(" não pode ficar em branco!");
    } else if (!leData(texto, movimento, anoBase, r.avisos)) {
        r.texto = nome + QStringLiteral(" inválida!  ");
        r.limpaCampo = true;
    }
    return r;
}

shell::Recusa FValidaSaidaLaboratorio(const QString &texto, const QString &status, const QDate &movimento,
                                      int anoBase)
{
    shell::Recusa r;
    if (!dataEmBranco(texto)) {
        if (!leData(texto, movimento, anoBase, r.avisos)) {
            r.texto = shell::kMsgDataInvalida;
            r.limpaCampo = true;
        }
    } else if (status == QLatin1String("03")) {
        r.texto = QStringLiteral("Data de saída do laboratório não pode ficar em branco.");
    }
    return r;
}

shell::Recusa FValidaEntregaReceita(const QString &texto, const QDate &movimento, int anoBase)
{
    shell::Recusa r;
    if (dataEmBranco(texto))
        return r;
    const auto d = dataDigitada(texto, movimento, anoBase);
    if (!d) {
        r = FValidaData(texto, QStringLiteral("Data de entrega da receita"), movimento, anoBase);
        return r;
    }
    if (*d > movimento)
        r.texto = QStringLiteral("A data de entrega da receita não pode ser maior que a data do movimento.");
    return r;
}

ResultadoDatas FValidaDatasReceita(const DatasReceita &d)
{
    const auto falha = [](CampoData campo, const shell::Recusa &c) {
        ResultadoDatas r;
        static_cast<shell::Recusa &>(r) = c;
        r.campo = campo;
        return r;
    };
    const auto mensagem = [&](CampoData campo, const char *texto, bool limpa) {
        shell::Recusa c;
        c.texto = QString::fromUtf8(texto);
        c.limpaCampo = limpa;
        return falha(campo, c);
    };
    const auto prevista = dataDigitada(d.prevista, d.movimento, d.anoBase);
    if (!(d.aguardando && dataEmBranco(d.prevista)))
        if (const auto c =
                FValidaData(d.prevista, QStringLiteral("Data prevista entrega"), d.movimento, d.anoBase);
            c.recusada())
            return falha(CampoData::Prevista, c);
    if (!d.aguardando && d.inclusao && prevista && *prevista < d.movimento)
        return mensagem(CampoData::Prevista,
                        "A data prevista para entrega não pode ser menor que a data do movimento.", false);

    const auto receita = dataDigitada(d.receita, d.movimento, d.anoBase);
    if (!(d.aguardando && dataEmBranco(d.receita)))
        if (const auto c = FValidaData(d.receita, QStringLiteral("Data da receita"), d.movimento, d.anoBase);
            c.recusada())
            return falha(CampoData::Receita, c);
    if (!d.aguardando && receita && prevista && *receita > *prevista)
        return mensagem(CampoData::Receita,
                        "A data da receita não pode ser maior que a data de previsão de entrega.", true);
    if (receita && *receita > d.movimento)
        return mensagem(CampoData::Receita, "A data da receita não pode ser maior que a data do movimento.",
                        true);

    if (d.status == QLatin1String("04"))
        if (const auto c = FValidaEntregaReceita(d.entrega, d.movimento, d.anoBase); c.recusada())
            return falha(CampoData::Entrega, c);

    if (d.programadaHabilitada && !(d.aguardando && dataEmBranco(d.programada))) {
        if (const auto c =
                FValidaData(d.programada, QStringLiteral("Data programada"), d.movimento, d.anoBase);
            c.recusada())
            return falha(CampoData::Programada, c);
        const auto programada = dataDigitada(d.programada, d.movimento, d.anoBase);
        if (programada && prevista && *programada > *prevista)
            return mensagem(
                CampoData::Programada,
                "A data programada do laboratório não pode ser maior que a data de previsão de entrega.",
                true);
        if (programada && *programada < d.movimento)
            return mensagem(CampoData::Programada,
                            "A data programada do laboratório não pode ser menor que a data do movimento.",
                            true);
    }
    if (const auto c = FValidaSaidaLaboratorio(d.saidaLab, d.status, d.movimento, d.anoBase); c.recusada())
        return falha(CampoData::SaidaLab, c);
    return {};
}

ResultadoDatas FConfereDataDigitada(CampoData campo, const DatasReceita &d)
{
    ResultadoDatas r;
    r.campo = campo;
    const auto recusa = [&](const shell::Recusa &c) {
        static_cast<shell::Recusa &>(r) = c;
        return r;
    };
    const auto mensagem = [&](const QString &texto, bool limpa) {
        shell::Recusa c;
        c.texto = texto;
        c.limpaCampo = limpa;
        return recusa(c);
    };
    const auto prevista = dataDigitada(d.prevista, d.movimento, d.anoBase);
    switch (campo) {
    case CampoData::Receita: {
        if (const auto c = FValidaData(d.receita, QStringLiteral("Data da receita"), d.movimento, d.anoBase);
            c.recusada())
            return recusa(c);
        if (d.aguardando)
            return {};
        const auto receita = *dataDigitada(d.receita, d.movimento, d.anoBase);
        if (prevista && *prevista < receita)
            return mensagem("A data da receita não pode ser maior que a data de previsão de entrega.", true);
        if (receita > d.movimento)
            return mensagem("A data da receita não pode ser maior que a data do movimento.", true);
        return {};
    }
    case CampoData::Programada: {
        if (const auto c =
                FValidaData(d.programada, QStringLiteral("Data programada"), d.movimento, d.anoBase);
            c.recusada())
            return recusa(c);
        if (d.aguardando || !d.programadaHabilitada)
            return {};
        const auto programada = *dataDigitada(d.programada, d.movimento, d.anoBase);
        if (prevista && programada > *prevista)
            return mensagem(
                "A data programada do laboratório não pode ser maior que a data de previsão de entrega.",
                true);
        if (programada < d.movimento)
            return mensagem("A data programada do laboratório não pode ser menor que a data do movimento.",
                            true);
        return {};
    }
    case CampoData::Prevista:
        if (const auto c =
                FValidaData(d.prevista, QStringLiteral("Data prevista para entrega"), d.movimento, d.anoBase);
            c.recusada())
            return recusa(c);
        if (d.inclusao && *prevista < d.movimento)
            return mensagem("A data prevista para entrega não pode ser menor que a data do movimento.",
                            false);
        return {};
    case CampoData::SaidaLab: {
        if (const auto c = FValidaSaidaLaboratorio(d.saidaLab, d.status, d.movimento, d.anoBase);
            c.recusada())
            return recusa(c);
        const auto saida = dataDigitada(d.saidaLab, d.movimento, d.anoBase);
        if (!dataEmBranco(d.saidaLab) && saida && *saida > d.movimento)
            return mensagem("A data de saída do laboratório não pode ser maior que a data do movimento.",
                            true);
        return {};
    }
    case CampoData::Entrega:
        if (const auto c = FValidaEntregaReceita(d.entrega, d.movimento, d.anoBase); c.recusada())
            return recusa(c);
        return {};
    case CampoData::Nenhum:
        break;
    }
    return {};
}

ResultadoEntregue FValidaEntregue(const QString &status, bool aguardando,
                                  const std::array<LenteDigitada, 4> &lentes)
{
    ResultadoEntregue r;
    if (status != QLatin1String("04"))
        return r;
    if (aguardando) {
        r.texto =
            QStringLiteral("O status da receita não pode ser alterado para \"Entregue\" pois a mesma está "
                           "\"Aguardando Receita\".");
        r.voltaStatus = true;
        return r;
    }
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto &l = lentes[i];
        if (!l.produto.trimmed().isEmpty() && l.receitaObrigatoria &&
            !FValidaLente(kGrupos[i], l, false).isEmpty()) {
            r.texto = QStringLiteral(
                          "O status da receita não pode ser alterado para \"Entregue\". Informe a receita "
                          "par o produto \"%1\".")
                          .arg(textoGrupoEntregue(kGrupos[i]));
            r.grupo = kGrupos[i];
            return r;
        }
    }
    return r;
}

shell::Recusa FConfereCliente(const QString &codigo, const ClienteLido &cliente, const QDate &movimento)
{
    shell::Recusa r;
    if (codigo.trimmed().isEmpty()) {
        r.texto = clientes::kMsgClienteEmBranco;
        r.limpaCampo = true;
        return r;
    }
    if (!cliente.encontrado || cliente.ativo.trimmed() == QLatin1String("N")) {
        r.texto = clientes::kMsgClienteNaoCadastrado;
        r.limpaCampo = true;
        return r;
    }
    // The renewal date itself counts as expired.
    if (cliente.validadeCadastro.isValid() && movimento >= cliente.validadeCadastro) {
        r.texto =
            QStringLiteral("Data da renovação do cliente vencida em %1!\rPara realizar vendas para este "
                           "cliente, atualize o campo \"Renovar em\" do cadastro de clientes.")
                .arg(cliente.validadeCadastro.toString(QStringLiteral("dd/MM/yyyy")));
        r.limpaCampo = true;
    }
    return r;
}

} // namespace receitas
