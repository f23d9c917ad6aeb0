#include "pdv/BibliotecasBalanca.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <dlfcn.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace pdv {

namespace {

std::mutex &trava()
{
    static std::mutex m;
    return m;
}

// Opens the file itself: dlopen searches other folders only for a name without a slash, which an
// absolute path never is. Null and the reason when it cannot.
void *abre(const QString &caminho, QString &motivo)
{
    if (!QDir::isAbsolutePath(caminho)) {
        motivo = QStringLiteral("o caminho não é absoluto");
        return nullptr;
    }
    if (!QFileInfo(caminho).isFile()) {
        motivo = QStringLiteral("arquivo não encontrado");
        return nullptr;
    }
    dlerror();
    void *modulo = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        const char *erro = dlerror();
        motivo = erro ? QString::fromLocal8Bit(erro) : QStringLiteral("não é uma biblioteca");
    }
    return modulo;
}

template <typename F> F liga(void *modulo, const char *nome)
{
    return reinterpret_cast<F>(dlsym(modulo, nome));
}

QString falha(const QString &mensagem, const QString &caminho, const QString &motivo)
{
    return mensagem + QStringLiteral("\rArquivo: ") + QDir::toNativeSeparators(caminho) +
           QStringLiteral(" (") + motivo + QLatin1Char(')');
}

// What a library wrote into a buffer, up to its first NUL and never past the buffer.
QString textoDoBuffer(const std::array<char, entradas::kTamanhoTexto> &buffer)
{
    qsizetype n = 0;
    while (n < qsizetype(buffer.size()) && buffer[std::size_t(n)] != '\0')
        ++n;
    return QString::fromLatin1(buffer.data(), n);
}

} // namespace

QString FCaminhoBiblioteca(const QString &configurado, const QString &padrao, const QString &pastaExecutavel)
{
    const QString nome = configurado.trimmed().isEmpty() ? padrao : configurado.trimmed();
    if (QDir::isAbsolutePath(nome))
        return QDir::cleanPath(nome);
    return QDir::cleanPath(QDir(pastaExecutavel).filePath(nome));
}

const EntradasPcScale &PCarregaPcScale(const QString &caminho)
{
    static std::map<QString, EntradasPcScale> carregadas;
    const std::lock_guard<std::mutex> guarda(trava());
    if (const auto it = carregadas.find(caminho); it != carregadas.end())
        return it->second;
    QString motivo;
    void *m = abre(caminho, motivo);
    if (!m)
        throw shell::ErroNegocio(falha(kErroCargaPcScale, caminho, motivo));
    EntradasPcScale e;
    e.ConfiguraBalanca = liga<entradas::ConfiguraBalanca>(m, "ConfiguraBalanca");
    e.InicializaLeitura = liga<entradas::InicializaLeitura>(m, "InicializaLeitura");
    e.ObtemInformacao = liga<entradas::ObtemInformacao>(m, "ObtemInformacao");
    e.FinalizaLeitura = liga<entradas::FinalizaLeitura>(m, "FinalizaLeitura");
    e.EnviaPrecoCS = liga<entradas::EnviaPrecoCS>(m, "EnviaPrecoCS");
    e.ObtemParametrosBalanca = liga<entradas::ObtemParametrosBalanca>(m, "ObtemParametrosBalanca");
    e.ObtemNomeBalanca = liga<entradas::ObtemNomeBalanca>(m, "ObtemNomeBalanca");
    e.ExibeMsgErro = liga<entradas::ExibeMsgErro>(m, "ExibeMsgErro");
    return carregadas.emplace(caminho, e).first->second;
}

CargaToledo FCarregaToledo9094(const QString &caminho)
{
    static std::map<QString, EntradasToledo> carregadas;
    const std::lock_guard<std::mutex> guarda(trava());
    if (const auto it = carregadas.find(caminho); it != carregadas.end())
        return {&it->second, {}};
    QString motivo;
    void *m = abre(caminho, motivo);
    if (!m)
        return {nullptr, falha(kErroCargaToledo, caminho, motivo)};
    EntradasToledo e;
    e.AbrePorta = liga<entradas::AbrePorta>(m, "AbrePorta");
    e.FechaPorta = liga<entradas::FechaPorta>(m, "FechaPorta");
    e.PegaPeso = liga<entradas::PegaPeso>(m, "PegaPeso");
    QStringList faltam;
    if (!e.AbrePorta)
        faltam << QStringLiteral("AbrePorta");
    if (!e.FechaPorta)
        faltam << QStringLiteral("FechaPorta");
    if (!e.PegaPeso)
        faltam << QStringLiteral("PegaPeso");
    if (!faltam.isEmpty()) {
        dlclose(m);
        return {nullptr, falha(kErroCargaToledo, caminho,
                               QStringLiteral("a biblioteca não tem ") + faltam.join(QStringLiteral(", ")))};
    }
    return {&carregadas.emplace(caminho, e).first->second, {}};
}

void esperaBloqueando(int ms)
{
    QThread::msleep(ulong(ms));
}

LeitorPcScaleBiblioteca::LeitorPcScaleBiblioteca(QString caminho, std::uintptr_t janela,
                                                 std::function<void(int)> espera)
    : m_caminho(std::move(caminho)), m_janela(janela), m_espera(std::move(espera))
{
}

void LeitorPcScaleBiblioteca::carregaBiblioteca()
{
    m_entradas = &pdv::PCarregaPcScale(m_caminho);
}

bool LeitorPcScaleBiblioteca::InicializaLeitura(int balanca)
{
    return m_entradas && m_entradas->InicializaLeitura && m_entradas->InicializaLeitura(balanca) != 0;
}

Decimal LeitorPcScaleBiblioteca::ObtemInformacao(int balanca, int informacao)
{
    if (!m_entradas || !m_entradas->ObtemInformacao)
        return Decimal(0);
    const double v = m_entradas->ObtemInformacao(balanca, informacao);
    // What is no plain number is no weight.
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        return Decimal(0);
    return Decimal::doDouble(v);
}

bool LeitorPcScaleBiblioteca::FinalizaLeitura(int balanca)
{
    return m_entradas && m_entradas->FinalizaLeitura && m_entradas->FinalizaLeitura(balanca) != 0;
}

bool LeitorPcScaleBiblioteca::ObtemParametrosBalanca(int balanca, int &modelo, int &segundo, int &terceiro)
{
    return m_entradas && m_entradas->ObtemParametrosBalanca &&
           m_entradas->ObtemParametrosBalanca(balanca, &modelo, &segundo, &terceiro) != 0;
}

QString LeitorPcScaleBiblioteca::ObtemNomeBalanca(int modelo)
{
    if (!m_entradas || !m_entradas->ObtemNomeBalanca)
        return {};
    std::array<char, entradas::kTamanhoTexto> nome{};
    m_entradas->ObtemNomeBalanca(modelo, nome.data());
    return textoDoBuffer(nome);
}

void LeitorPcScaleBiblioteca::ExibeMsgErro()
{
    if (m_entradas && m_entradas->ExibeMsgErro)
        m_entradas->ExibeMsgErro(m_janela);
}

bool LeitorPcScaleBiblioteca::ConfiguraBalanca(int balanca)
{
    return m_entradas && m_entradas->ConfiguraBalanca && m_entradas->ConfiguraBalanca(balanca, m_janela) != 0;
}

Decimal TBalancaToledo::FLePeso()
{
    const CargaToledo carga = FCarregaToledo9094(m_caminho);
    if (!carga.carregada())
        throw ErroLeituraBalanca(carga.aviso);
    const EntradasToledo &e = *carga.entradas;
    if (e.AbrePorta(m_porta, 2, 0, 2) == -2) {
        e.FechaPorta();
        throw ErroConexaoBalanca();
    }
    std::array<char, entradas::kTamanhoTexto> texto{};
    const int lido = e.PegaPeso(0, texto.data(), QFile::encodeName(QDir::rootPath()).constData());
    e.FechaPorta();
    // The weight comes in grams as text; text that is no number is no weight either.
    const std::optional<Decimal> gramas = Decimal::deTexto(textoDoBuffer(texto).trimmed());
    if (lido != 1 || !gramas)
        throw ErroLeituraBalanca(kErroPesoToledo);
    return *gramas / Decimal(1000);
}

} // namespace pdv
